#pragma once

#include "Match/Blocs/CurrentMatch.h"
#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Repositories/IMatchRepository.h"
#include "Runtime/Subscription.h"

#include <map>
#include <string>

namespace Kavelo {

/// Asks the server to restart the blitz clock when the turn stays with the local player although the
/// game moved on: a new hand was dealt, or the opponent passed. Each such event restarts the clock once.
class BlitzTimerResetter {
public:
    BlitzTimerResetter(
        IMatchRepository& matchRepository, CurrentMatch& currentMatch, GameTurnBloc& gameTurnBloc);
    ~BlitzTimerResetter();
    BlitzTimerResetter(const BlitzTimerResetter&) = delete;
    BlitzTimerResetter& operator=(const BlitzTimerResetter&) = delete;

    void Start();
    void Dispose();

private:
    void OnOpenTurn(const GameTurnBloc::OpenTurn& openTurn);

    IMatchRepository& _matchRepository;
    CurrentMatch& _currentMatch;
    GameTurnBloc& _gameTurnBloc;
    /// The step of the last event that restarted the clock, by match: every match's steps begin low
    /// again, and a match that is left and shown again must not restart its clock a second time.
    std::map<std::string, int, std::less<>> _stepCursors;
    Disposables _disposables;
};

} // namespace Kavelo
