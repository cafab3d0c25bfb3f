#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/MatchBloc.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Runtime/Clock.h"
#include "Runtime/Subscription.h"
#include "Runtime/Task.h"
#include "Services/Blitz/TurnTimerBloc.h"
#include "Tools/Bloc/ICubit.h"
#include "Tools/NotificationCenter/NotificationCenter.h"

#include <memory>
#include <optional>

namespace Kavelo {

class ServerTime;
class WaitingForOpponentView;

/// While a blitz match waits for its opponent to join, shows the waiting view once the wait has
/// lasted two seconds and counts down the seconds left to the server's deadline; hides it as soon
/// as the match turns active, ends, gets its first turn or is left. Every part of this runs at most
/// once per load and in order, whatever order its triggers arrive in, because the steps only move
/// forward.
class WaitingForOpponentTracker {
public:
    /// The steps of one load, in the only order in which they can happen.
    enum class Step {
        MatchLoaded = 0,
        TimerTriggered = 1,
        TimerRunning = 2,
        TurnLoaded = 3,
        MatchNotLoaded = 4,
    };

    WaitingForOpponentTracker(WaitingForOpponentView& view, const ICubit<GameTurnBlocState>& gameTurnBloc,
        const ICubit<TurnTimerBlocState>& turnTimerBloc, const ServerTime& serverTime,
        const ICubit<MatchBlocState>& matchBloc, const ICubit<MatchLoaderBlocState>& matchLoaderBloc);
    ~WaitingForOpponentTracker();
    WaitingForOpponentTracker(const WaitingForOpponentTracker&) = delete;
    WaitingForOpponentTracker& operator=(const WaitingForOpponentTracker&) = delete;

    void Start();
    /// Hides the view and ends every subscription.
    void Dispose();

    Step CurrentStep() const;

private:
    void OnMatchLoaded();
    void OnMatchNotLoaded();
    void OnMatchState(const MatchBloc::StatePtr& state);
    void OnTurnTimerStateChanges(const TurnTimerBloc::StatePtr& state);
    void OnGameQuitOrExpired(const Notification& note);
    void OnTurnLoaded();
    void UpdateTime();
    void EndMatchGroup();
    bool IsBlitzHeld() const;
    static Task<> ShowAfterDelay(WaitingForOpponentTracker* self);
    static Task<> CountDown(WaitingForOpponentTracker* self);

    WeakRef<WaitingForOpponentView> _view;
    const ICubit<GameTurnBlocState>& _gameTurnBloc;
    const ICubit<TurnTimerBlocState>& _turnTimerBloc;
    const ServerTime& _serverTime;
    const ICubit<MatchBlocState>& _matchBloc;
    const ICubit<MatchLoaderBlocState>& _matchLoaderBloc;
    Disposables _lifecycleDisposables;
    /// The subscriptions of the current blitz load; absent while none is loaded. Its notification
    /// listener stays until the load ends, after the subscriptions themselves are gone.
    std::optional<Disposables> _matchDisposables;
    /// The steps of the current load, which only move forward.
    struct Steps;
    std::unique_ptr<Steps> _sequence;
    /// When the wait for the opponent ends, on the server's clock.
    UtcTime _expireTime {};
    bool _started = false;
    bool _disposed = false;
    /// The delay before showing and the countdown of the current load.
    TaskScope _matchTasks;
};

} // namespace Kavelo
