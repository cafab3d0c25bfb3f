#pragma once

#include "Game/Serialization/GameTurn.h"
#include "Models/Match.h"
#include "Tools/Functional/Option.h"

#include <memory>

namespace Kavelo {

/// A match paired with the turn record it carries, always seen from the local player. Immutable.
class IMatchTurn {
public:
    virtual ~IMatchTurn() = default;
    virtual MatchRef Match() const = 0;
    virtual const Option<GameTurnRef>& GameTurn() const = 0;
};

using MatchTurnRef = std::shared_ptr<const IMatchTurn>;

} // namespace Kavelo
