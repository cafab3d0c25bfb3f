#pragma once

#include "Runtime/Clock.h"
#include "Runtime/Subscription.h"
#include "Runtime/Task.h"

namespace Kavelo {

class IAppStateLogger;
class ITopicMessageBus;

/// Announces to the host that the game is ready for its commands: "GAME_READY" once a second of game
/// time until the host answers "GAME_READY_ACK". While the host keeps the game unfocused the game time
/// stands still, and so does the announcement.
class GameReadyMessenger {
public:
    static constexpr Seconds RetryInterval {1.0};

    GameReadyMessenger(ITopicMessageBus& tmb, IAppStateLogger& asl);
    GameReadyMessenger(const GameReadyMessenger&) = delete;
    GameReadyMessenger& operator=(const GameReadyMessenger&) = delete;

    /// Sends the first announcement at once; the loop goes on by itself.
    void Start();
    /// The loop ends at its next wake.
    void Dispose();

    bool IsConfirmed() const { return _confirmed; }

private:
    static Task<> ReadyLoop(GameReadyMessenger* self);

    ITopicMessageBus& _tmb;
    IAppStateLogger& _asl;
    Subscription _sub;
    bool _confirmed = false;
    bool _cancelled = false;
    TaskScope _tasks;
};

} // namespace Kavelo
