#pragma once

#include "Models/MatchEnums.h"
#include "Runtime/Clock.h"
#include "Tools/Functional/Option.h"

#include <memory>
#include <string>

namespace Kavelo {

/// A match as every screen and service reads it. Never changed in place: a change is a new object made
/// by a CopyWith operation, so holders share one object freely as std::shared_ptr<const Match>.
///
/// Two matches compared as objects (==, and so in optional values) are equal when they are of the same
/// concrete kind and have the same uuid; Equals compares the uuids whatever the kinds.
class Match {
public:
    virtual ~Match() = default;

    const std::string& Uuid() const { return _uuid; }
    const Option<UtcTime>& Updated() const { return _updated; }
    const Option<UtcTime>& Created() const { return _created; }
    /// The step of the game state the match carries.
    int Step() const { return _step; }
    MatchVariant Variant() const { return _variant; }
    MatchWinScoreLevel WinScoreLevel() const { return _winScoreLevel; }
    virtual MatchType Type() const = 0;

    /// Same concrete kind and same uuid, exactly.
    bool operator==(const Match& other) const;
    /// Same uuid, exactly, whatever the kinds.
    bool Equals(const Match& other) const { return _uuid == other._uuid; }
    std::size_t Hash() const { return std::hash<std::string>()(_uuid); }

    /// "{uuid} {type} {step} {variant} {win-score level}", the type as AI, Casual or Blitz.
    virtual std::string ToString() const;

protected:
    Match(std::string uuid, Option<UtcTime> updated, Option<UtcTime> created, int step, MatchVariant variant,
        MatchWinScoreLevel winScoreLevel);
    Match(const Match& copyFrom) = default;
    Match& operator=(const Match&) = delete;

    std::string _uuid;
    Option<UtcTime> _updated;
    Option<UtcTime> _created;
    int _step = 0;
    MatchVariant _variant = MatchVariant::Fives;
    MatchWinScoreLevel _winScoreLevel = MatchWinScoreLevel::None;
};

using MatchRef = std::shared_ptr<const Match>;
/// A match that may be absent: the current match, for one.
using MatchOption = Option<MatchRef>;

} // namespace Kavelo
