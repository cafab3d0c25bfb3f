#pragma once

#include "Match/Conversion/IMatchTurn.h"
#include "Models/MultiplayerMatch.h"

namespace Kavelo {

using MultiplayerMatchRef = std::shared_ptr<const MultiplayerMatch>;

/// A casual or blitz match with its turn.
class MultiplayerMatchTurn final : public IMatchTurn {
public:
    /// A null match is an ArgumentNullException naming "match".
    MultiplayerMatchTurn(MultiplayerMatchRef match, Option<GameTurnRef> gameTurn);

    const MultiplayerMatchRef& MultiplayerMatch() const { return _match; }
    MatchRef Match() const override { return _match; }
    const Option<GameTurnRef>& GameTurn() const override { return _gameTurn; }

private:
    MultiplayerMatchRef _match;
    Option<GameTurnRef> _gameTurn;
};

using MultiplayerMatchTurnRef = std::shared_ptr<const MultiplayerMatchTurn>;

} // namespace Kavelo
