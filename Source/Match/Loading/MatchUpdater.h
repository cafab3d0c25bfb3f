#pragma once

#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/MatchBloc.h"
#include "Match/Conversion/IMatchTurn.h"

namespace Kavelo {

/// The one place that changes the current match: the match and its turn always go in together. Each
/// holder then applies its own rule, so a copy whose only news is a higher step still brings its turn.
class MatchUpdater {
public:
    MatchUpdater(MatchBloc& matchBloc, GameTurnBloc& gameTurnBloc)
        : _matchBloc(matchBloc), _gameTurnBloc(gameTurnBloc)
    {
    }

    void LoadNewMatch(const IMatchTurn& matchTurn);
    /// Does nothing while no match is shown.
    void UpdateMatch(const IMatchTurn& matchTurn);
    void ClearMatch();

private:
    void WarnOfMismatches(const IMatchTurn& matchTurn, const std::string& current) const;

    MatchBloc& _matchBloc;
    GameTurnBloc& _gameTurnBloc;
};

} // namespace Kavelo
