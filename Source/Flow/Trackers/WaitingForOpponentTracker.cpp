/*
 * Shows a waiting view with a countdown while a blitz match has no opponent yet, and takes it away
 * once a turn, an active match or the end of the match arrives. Subscriptions come in two layers:
 * one on the match loader that lasts from Start to Dispose, and a group that is opened for a
 * loaded blitz match. A step sequence shared by the handlers decides which of them may still act,
 * so that late or repeated states do not bring the view back. The delay and the countdown run as
 * tasks that are cancelled with the group.
 */
#include "Flow/Trackers/WaitingForOpponentTracker.h"

#include "Messaging/Network/ServerTime.h"
#include "Models/MatchExtensions.h"
#include "Tools/Collections/Sequence.h"
#include "Tools/Constants/Timing.h"
#include "Tools/Diagnostics/InstanceTracker.h"
#include "Tools/Diagnostics/Remote.h"
#include "UI/Menus/WaitingForOpponentView.h"

#include <chrono>

namespace Kavelo {

namespace {

using Listener = Delegate<void(const Notification&)>;

template <typename T>
bool Is(const auto& state)
{
    return dynamic_cast<const T*>(state.get()) != nullptr;
}

} // namespace

// Inherits the constructors, so that the tracker can create it directly with its first step.
struct WaitingForOpponentTracker::Steps : Sequence<Step> {
    using Sequence::Sequence;
};

WaitingForOpponentTracker::WaitingForOpponentTracker(WaitingForOpponentView& view,
    const ICubit<GameTurnBlocState>& gameTurnBloc, const ICubit<TurnTimerBlocState>& turnTimerBloc,
    const ServerTime& serverTime, const ICubit<MatchBlocState>& matchBloc,
    const ICubit<MatchLoaderBlocState>& matchLoaderBloc)
    : _view(view), _gameTurnBloc(gameTurnBloc), _turnTimerBloc(turnTimerBloc), _serverTime(serverTime),
      _matchBloc(matchBloc), _matchLoaderBloc(matchLoaderBloc),
      _sequence(std::make_unique<Steps>(Step::MatchLoaded))
{
    InstanceTracker::Register(*this);
}

WaitingForOpponentTracker::~WaitingForOpponentTracker()
{
    Dispose();
}

WaitingForOpponentTracker::Step WaitingForOpponentTracker::CurrentStep() const
{
    return _sequence->Current();
}

void WaitingForOpponentTracker::Start()
{
    if (_started || _disposed)
        return;
    _started = true;
    _sequence->Reset();
    _sequence->AdvanceTo(Step::MatchNotLoaded);
    _lifecycleDisposables +=
        _matchLoaderBloc.OnStateChanges().Subscribe([this](const MatchLoaderBloc::StatePtr& state) {
            if (Is<MatchLoaderBloc::Loaded>(state))
                OnMatchLoaded();
            else
                OnMatchNotLoaded();
        });
}

// Ends the open match group before the loader subscription goes, which also cancels the tasks that
// hold a bare pointer to this tracker.
void WaitingForOpponentTracker::Dispose()
{
    if (std::exchange(_disposed, true))
        return;
    OnMatchNotLoaded();
    _lifecycleDisposables.Dispose();
    InstanceTracker::Deregister(*this);
}

bool WaitingForOpponentTracker::IsBlitzHeld() const
{
    return MatchExtensions::IsType(MatchBloc::MatchForState(_matchBloc.CurrentState()), MatchType::Blitz);
}

// Does nothing for an ended match or one that is not blitz. A group left from an earlier load is
// closed first, otherwise its quit listener would be added a second time and its tasks would run
// on beside the new ones.
void WaitingForOpponentTracker::OnMatchLoaded()
{
    if (Is<MatchBloc::EndedMatch>(_matchBloc.CurrentState()) || !IsBlitzHeld())
        return;
    if (_matchDisposables)
        EndMatchGroup();
    _sequence->Reset();
    _matchDisposables.emplace();

    NotificationCenter::Instance().PostNotification(NotificationType::GameHUDShouldShow);

    // The match holder first: a waiting match's replayed state starts the delay before the timer's
    // replayed deadline starts the countdown.
    _matchDisposables.value() += _matchBloc.OnStateChanges().Subscribe(
        [this](const MatchBloc::StatePtr& state) { OnMatchState(state); });
    _matchDisposables.value() +=
        _gameTurnBloc.OnStateChanges().Subscribe([this](const GameTurnBloc::StatePtr& state) {
            if (Is<GameTurnBloc::OpenTurn>(state) || Is<GameTurnBloc::ClosedTurn>(state) ||
                Is<GameTurnBloc::GameOver>(state))
                OnTurnLoaded();
        });
    _matchDisposables.value() += _turnTimerBloc.OnStateChanges().Subscribe(
        [this](const TurnTimerBloc::StatePtr& state) { OnTurnTimerStateChanges(state); });
    NotificationCenter::Instance().AddListener(
        Listener::Of<&WaitingForOpponentTracker::OnGameQuitOrExpired>(this),
        NotificationType::GameQuitOrExpired);
}

void WaitingForOpponentTracker::OnMatchNotLoaded()
{
    if (_sequence->AdvanceTo(Step::MatchNotLoaded) && _matchDisposables)
        EndMatchGroup();
}

// The view is looked up at each use and may be gone, hence the check. The rest of the cleanup must
// happen even without it.
void WaitingForOpponentTracker::EndMatchGroup()
{
    if (auto* view = _view.Get())
        view->Hide();
    NotificationCenter::Instance().RemoveListener(
        Listener::Of<&WaitingForOpponentTracker::OnGameQuitOrExpired>(this),
        NotificationType::GameQuitOrExpired);
    _matchDisposables.reset();
    _matchTasks.CancelAll();
}

void WaitingForOpponentTracker::OnMatchState(const MatchBloc::StatePtr& state)
{
    if (Is<MatchBloc::ActiveMatch>(state) || Is<MatchBloc::EndedMatch>(state))
        OnTurnLoaded();
    else if (Is<MatchBloc::LoadingMatch>(state) && _sequence->AdvanceTo(Step::TimerTriggered))
        _matchTasks.Start(ShowAfterDelay(this));
}

// The step is checked again after the wait because the turn may have loaded meanwhile; the view is
// fetched only then for the same reason.
Task<> WaitingForOpponentTracker::ShowAfterDelay(WaitingForOpponentTracker* self)
{
    // An opponent who joins at once is never announced as awaited.
    co_await Delay(Timing::ShowWaitingForOpponentDelay);
    if (self->_sequence->HasReached(Step::TurnLoaded))
        co_return;
    if (auto* view = self->_view.Get())
        view->Show();
}

void WaitingForOpponentTracker::OnTurnTimerStateChanges(const TurnTimerBloc::StatePtr& state)
{
    // Once the turn has loaded, a timer state must not start the countdown again.
    if (_sequence->HasReached(Step::TurnLoaded))
        return;
    if (const auto* loading = dynamic_cast<const TurnTimerBloc::LoadingTimer*>(state.get())) {
        _expireTime = loading->ServerExpireTime;
        UpdateTime();
    }
}

void WaitingForOpponentTracker::UpdateTime()
{
    // A countdown that already runs reads the new deadline at its next tick.
    if (_sequence->AdvanceTo(Step::TimerRunning))
        _matchTasks.Start(CountDown(this));
}

// Works out the remaining time from the server clock at each tick instead of counting down a
// number, so a late tick causes no lasting error. Fractions are cut off: 12.7 seconds left shows
// 12, and 0.6 shows 0 and ends the loop. A deadline already past is raised to zero, so the view
// never gets a negative number.
Task<> WaitingForOpponentTracker::CountDown(WaitingForOpponentTracker* self)
{
    while (self->_sequence->IsAt(Step::TimerRunning)) {
        const auto remaining =
            std::max(self->_expireTime - self->_serverTime.Time(), UtcTime::duration::zero());
        const int seconds = int(std::chrono::duration_cast<std::chrono::seconds>(remaining).count());
        if (auto* view = self->_view.Get())
            view->SetTime(seconds);
        if (seconds <= 0)
            break;
        co_await Delay(std::chrono::seconds(1));
    }
}

void WaitingForOpponentTracker::OnGameQuitOrExpired(const Notification&)
{
    // This has to be tested before OnTurnLoaded moves the sequence on, or the condition could no
    // longer hold.
    if (_sequence->IsBefore(Step::TurnLoaded) && IsBlitzHeld())
        Remote::Log(*this, "Blitz timed out with no opponent", LogSeverity::Warning, "");
    OnTurnLoaded();
}

// Several handlers lead here, and the step check lets only the first do the work. The group is
// disposed but not reset: the optional stays filled, which is how OnMatchNotLoaded later knows
// that EndMatchGroup still has a listener to remove.
void WaitingForOpponentTracker::OnTurnLoaded()
{
    if (!_sequence->AdvanceTo(Step::TurnLoaded))
        return;
    if (auto* view = _view.Get())
        view->Hide();
    // The quit-or-expiry listener stays until the load ends: removing it here could happen while the
    // notification that called us is still being delivered.
    if (_matchDisposables)
        _matchDisposables->Dispose();
    // Without this, a delay still pending or a countdown between two ticks would linger after the
    // wait is over.
    _matchTasks.CancelAll();
}

} // namespace Kavelo
