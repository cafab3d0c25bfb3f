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
    GameTurnPublisher(GameTurnBloc& gameTurnBloc, MatchPublisher& matchPublisher);
    ~GameTurnPublisher();

    void Start();
    void Dispose();

private:
    void Publish(const GameTurnBloc::StatePtr& state);

    GameTurnBloc& _gameTurnBloc;
    MatchPublisher& _matchPublisher;
    bool _disposed = false;
    Subscription _subscription;
};

} // namespace Kavelo
