#pragma once

#include "Match/Conversion/IMatchTurn.h"
#include "Models/AIMatch.h"

namespace Kavelo {

using AIMatchRef = std::shared_ptr<const AIMatch>;

/// A match against the computer with its turn.
class AIMatchTurn final : public IMatchTurn {
public:
    /// A null match is an ArgumentNullException naming "match".
    AIMatchTurn(AIMatchRef match, Option<GameTurnRef> gameTurn);

    const AIMatchRef& AIMatch() const { return _match; }
    MatchRef Match() const override { return _match; }
    const Option<GameTurnRef>& GameTurn() const override { return _gameTurn; }

private:
    AIMatchRef _match;
    Option<GameTurnRef> _gameTurn;
};

using AIMatchTurnRef = std::shared_ptr<const AIMatchTurn>;

} // namespace Kavelo
