#pragma once

#include "Match/Wire/MatchData.h"
#include "Runtime/Clock.h"
#include "Runtime/Json.h"
#include "Tools/Functional/Option.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Kavelo {

/// A match as it travels inside the data of a message: the keys that every kind of match carries.
/// Plain data, shared immutable once made.
struct TopicMessageMatch {
    virtual ~TopicMessageMatch() = default;

    /// The shape as a message payload.
    virtual Data ToData() const = 0;
    /// Its JSON text.
    std::string ToString() const;

    std::string Uuid;
    Option<UtcTime> Updated;
    Option<UtcTime> Created;
    std::int32_t Mask = 0;
    std::int32_t Step = 0;
    /// The turn record; nothing is written as null.
    Option<Kavelo::MatchData> MatchData;

protected:
    TopicMessageMatch() = default;
    TopicMessageMatch(std::string uuid, Option<UtcTime> updated, Option<UtcTime> created, std::int32_t step,
        std::int32_t mask, Option<Kavelo::MatchData> matchData);
    TopicMessageMatch(const TopicMessageMatch&) = default;
    TopicMessageMatch& operator=(const TopicMessageMatch&) = default;

    /// "match_uuid", "updated", "created", "mask", "step": the keys that come before each kind's own.
    void WriteCommonKeys(Json& object) const;
    /// Fills the common keys that are present, "match_data" included.
    void ReadCommonKeys(const Json& object);
    /// "match_data", which every kind writes last.
    void WriteMatchData(Json& object) const;
};

using TopicMessageMatchRef = std::shared_ptr<const TopicMessageMatch>;

} // namespace Kavelo
