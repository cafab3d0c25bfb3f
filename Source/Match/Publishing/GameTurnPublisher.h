#pragma once

#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Publishing/MatchPublisher.h"
#include "Runtime/Subscription.h"

namespace Kavelo {

/// Hands each turn state that has settled for 100 ms to the match publisher, which decides whether
/// anything is sent. A play that ends the turn records and closes it in one frame, so only the closed
/// turn goes out.
class GameTurnPublisher {
public:
    /// When the first record of a new game is handed on.
    enum class NewGame {
        /// Like every other state, once it has settled: the servers get one message for the deal and
        /// whatever the dealer goes on to play.
        Settled,
        /// At the end of the frame that dealt it, before that frame is drawn: a game kept on this
        /// device is there to continue from the moment its first bone is seen.
        BeforeItIsShown,
    };

    GameTurnPublisher(
        GameTurnBloc& gameTurnBloc, MatchPublisher& matchPublisher, NewGame newGame = NewGame::Settled);
    ~GameTurnPublisher();

    void Start();
    void Dispose();

private:
    void WatchForDeal(const GameTurnBloc::StatePtr& state);
    void Publish(const GameTurnBloc::StatePtr& state);

    GameTurnBloc& _gameTurnBloc;
    MatchPublisher& _matchPublisher;
    const NewGame _newGame;
    bool _disposed = false;
    bool _awaitingDeal = false;
    /// The state handed on last: a state published at the end of its frame is not handed on again
    /// once it has settled.
    GameTurnBloc::StatePtr _published;
    Subscription _subscription;
    Subscription _dealWatch;
    Subscription _endOfFrame;
};

} // namespace Kavelo
