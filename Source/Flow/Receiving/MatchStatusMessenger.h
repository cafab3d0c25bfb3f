#pragma once

#include "Match/Blocs/MatchBloc.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Runtime/Clock.h"
#include "Runtime/Subscription.h"
#include "Runtime/Task.h"

namespace Kavelo {

class GameUIRepository;

/// Tells the host once per load of a blitz match what state the match is in, as soon as it is in play
/// or over; the host uses it to leave its own waiting screen.
class MatchStatusMessenger {
public:
    /// The first playing or ended state is reported this long after it, so that an update right behind
    /// it is reported instead.
    static constexpr Seconds StatusDelay {0.3};

    MatchStatusMessenger(
        MatchBloc& matchBloc, MatchLoaderBloc& matchLoaderBloc, GameUIRepository& gameUIRepository);
    ~MatchStatusMessenger();
    MatchStatusMessenger(const MatchStatusMessenger&) = delete;
    MatchStatusMessenger& operator=(const MatchStatusMessenger&) = delete;

    void Start();
    void Dispose();

private:
    void OnMatchLoaded();
    void StopListeningToMatch();
    void OnMatchState(const MatchBloc::StatePtr& state);
    static Task<> SendStatusAfterDelay(MatchStatusMessenger* self, MatchRef match);

    MatchBloc& _matchBloc;
    MatchLoaderBloc& _matchLoaderBloc;
    GameUIRepository& _gameUIRepository;
    Disposables _lifecycleDisposables;
    /// Only from a blitz load until its status is sent or the loader leaves Loaded.
    Disposables _matchDisposables;
    bool _hasSentStatus = false;
    /// The delayed sends of the current load only.
    TaskScope _statusTasks;
};

} // namespace Kavelo
