/*
 * Turns turn-timer states into what the two bars show and when the countdown sounds. States come
 * through the subscription made in Init and set whose turn it is, the deadline and the fill time,
 * while the intro notifications set a flag of their own. SyncVisibility combines that flag with
 * the active one to show or hide the bars. Update then measures the time left on the server's
 * clock, plays the ticks and fills the bar of the player to move.
 */
#include "UI/Blitz/BlitzTimers.h"

#include "Messaging/Network/ServerTime.h"
#include "Runtime/MainLoop.h"
#include "Services/Audio/AudioHaptics.h"
#include "Tools/Constants/Timing.h"
#include "Tools/NotificationCenter/NotificationCenter.h"
#include "UI/Blitz/BlitzTimerBar.h"

#include <algorithm>

namespace Kavelo {

namespace {

using Listener = OnNotificationDelegate;

const Seconds GracePeriod = Timing::BlitzTimerGracePeriod;
const Seconds FillPadding = Timing::BlitzTimerFillPadding;
/// Turns this short or shorter are not blitz turns; the bar keeps the duration it had.
constexpr Seconds ShortestTurn {5};
constexpr Seconds CountdownInterval {1};

} // namespace

BlitzTimers::BlitzTimers(Parts parts)
    : _playerTimerBar(parts.PlayerTimerBar), _opponentTimerBar(parts.OpponentTimerBar),
      _turnDuration(Timing::DefaultBlitzTurnTime)
{
}

void BlitzTimers::SetDependencies(TurnTimerBloc& turnTimerBloc, ServerTime& serverTime)
{
    _turnTimerBloc = &turnTimerBloc;
    _serverTime = &serverTime;
    // Init dereferences the bloc, so the pointers are stored before the base class is told.
    OnDependenciesSet();
}

void BlitzTimers::Init()
{
    AddListeners();
    _disposables += _turnTimerBloc->OnStateChanges().Subscribe(
        [this](const TurnTimerBloc::StatePtr& state) { OnTurnTimerStateChanges(state); });
    _countdownTimerNext = Seconds(0);
}

void BlitzTimers::AddListeners()
{
    // The flag makes a repeated call harmless; a second one would otherwise register the same
    // handlers again.
    if (std::exchange(_listening, true))
        return;
    auto& center = NotificationCenter::Instance();
    center.AddListener(
        Listener::Of<&BlitzTimers::HideForIntro>(this), NotificationType::BlitzIntroShouldShow);
    center.AddListener(
        Listener::Of<&BlitzTimers::UnHideForIntro>(this), NotificationType::BlitzIntroComplete);
    // A cleared game takes its intro with it, whether or not the intro got to its end.
    center.AddListener(Listener::Of<&BlitzTimers::UnHideForIntro>(this), NotificationType::ClearGame);
}

void BlitzTimers::RemoveListeners()
{
    if (!std::exchange(_listening, false))
        return;
    auto& center = NotificationCenter::Instance();
    center.RemoveListener(
        Listener::Of<&BlitzTimers::HideForIntro>(this), NotificationType::BlitzIntroShouldShow);
    center.RemoveListener(
        Listener::Of<&BlitzTimers::UnHideForIntro>(this), NotificationType::BlitzIntroComplete);
    center.RemoveListener(Listener::Of<&BlitzTimers::UnHideForIntro>(this), NotificationType::ClearGame);
}

void BlitzTimers::OnDestroy()
{
    // The listeners and the subscription hold this object's plain pointer, so they go before it
    // does.
    RemoveListeners();
    _disposables.Dispose();
}

void BlitzTimers::OnTurnTimerStateChanges(const TurnTimerBloc::StatePtr& state)
{
    using Bloc = TurnTimerBloc;
    // A null state, or one of a kind not tested below, matches no branch and changes nothing.
    const auto* raw = state.get();
    if (dynamic_cast<const Bloc::TimerInactive*>(raw) || dynamic_cast<const Bloc::LoadingTimer*>(raw)) {
        _isActive = false;
        SyncVisibility();
        _countdownTimerNext = Seconds(0);
    } else if (dynamic_cast<const Bloc::TimerExpired*>(raw)) {
        // The bars stay as they are: full, and ticking on the player's turn until the turn changes.
        _isTimerExpired = true;
    } else if (const auto* turn = dynamic_cast<const Bloc::TurnTimer*>(raw)) {
        // The turn is taken over before SyncVisibility, because Show picks the bar from
        // _isPlayersTurn.
        UpdateTimer(
            turn->IsPlayersTurn, turn->HasStaleExpireTime, turn->ServerExpireTime, turn->TurnDuration);
        _isActive = true;
        SyncVisibility();
        _countdownTimerNext = Seconds(0);
    }
}

void BlitzTimers::UpdateTimer(
    bool isPlayersTurn, bool hasStaleExpireTime, UtcTime expireTime, Seconds turnDuration)
{
    _isPlayersTurn = isPlayersTurn;
    _hasStaleExpireTime = hasStaleExpireTime;
    if (turnDuration > ShortestTurn)
        _turnDuration = turnDuration - (GracePeriod + FillPadding);
    // With a stale time the earlier deadline stays stored, and Update shows a full bar for as long
    // as the flag is set.
    if (!hasStaleExpireTime)
        _expireTime = expireTime - std::chrono::duration_cast<UtcTime::duration>(GracePeriod);
    _isTimerExpired = false;
}

void BlitzTimers::HideForIntro(const Notification&)
{
    SetHiddenForIntro(true);
}

void BlitzTimers::UnHideForIntro(const Notification&)
{
    SetHiddenForIntro(false);
}

void BlitzTimers::SetHiddenForIntro(bool hidden)
{
    // Kept apart from _isActive, so a turn that starts during the intro is remembered and its bar
    // appears once the intro is over.
    _isHiddenForIntro = hidden;
    SyncVisibility();
}

void BlitzTimers::SetActive(bool active)
{
    _isActive = active;
    _countdownTimerNext = Seconds(0);
    SyncVisibility();
}

BlitzTimerBar* BlitzTimers::ActiveTimerBar(bool isPlayersTurn) const
{
    return isPlayersTurn ? _playerTimerBar.Get() : _opponentTimerBar.Get();
}

BlitzTimerBar* BlitzTimers::InactiveTimerBar(bool isPlayersTurn) const
{
    // The bar of whoever is not to move is the active bar of the opposite turn.
    return ActiveTimerBar(!isPlayersTurn);
}

void BlitzTimers::SyncVisibility()
{
    if (!_isActive || _isHiddenForIntro)
        Hide();
    else
        Show();
}

void BlitzTimers::Show()
{
    _isTimerVisible = true;
    if (auto active = ActiveTimerBar(_isPlayersTurn))
        active->SetIsShowing(true);
    // On a change of turn this takes away the bar of the player who has just moved.
    if (auto inactive = InactiveTimerBar(_isPlayersTurn))
        inactive->SetIsShowing(false);
}

void BlitzTimers::Hide()
{
    _isTimerVisible = false;
    for (auto bar : {_playerTimerBar.Get(), _opponentTimerBar.Get()})
        if (bar)
            bar->SetIsShowing(false);
}

void BlitzTimers::Update()
{
    // There is no clock to measure against until the dependencies are set.
    if (!_serverTime)
        return;
    // Held at 0 once the deadline has passed, which keeps the urgent sound condition true.
    const double remaining = std::max(0.0, Seconds(_expireTime - _serverTime->Time()).count());

    // The countdown goes on after the deadline, urgent, until the turn changes.
    const Seconds now = MainLoop::Current().GameTime();
    if (_isTimerVisible && _isPlayersTurn && remaining <= Timing::BlitzTimerWarningPeriod &&
        now >= _countdownTimerNext) {
        AudioHaptics::Play(remaining <= Timing::BlitzTimerUrgentWarningPeriod ? AudioHapticKey::CountdownHigh
                                                                              : AudioHapticKey::CountdownLow);
        // Counted from this frame and not from the planned time, so a long frame is not followed
        // by a burst of ticks: a tick at 12.3 s allows the next from 13.3 s.
        _countdownTimerNext = now + CountdownInterval;
    }

    // Comes after the sounds, so an expired timer still ticks while its bar keeps the last fill
    // and warning.
    if (!_isTimerVisible || _isTimerExpired)
        return;
    auto bar = ActiveTimerBar(_isPlayersTurn);
    if (!bar)
        return;
    if (_hasStaleExpireTime) {
        // Nobody knows the next deadline yet: the clock reads full and calm until it comes.
        bar->SetFill(1);
        bar->SetIsWarning(false);
        return;
    }
    // With a fill time of 20 s, 5 s left gives 0.99 - 0.25 = 0.74 and the deadline gives 0.99.
    // With 20 s or more left the result is below 0, and SetFill clamps it to an empty bar.
    bar->SetFill(float(0.99 - remaining / _turnDuration.count()));
    bar->SetIsWarning(remaining < Timing::BlitzTimerWarningPeriod);
}

} // namespace Kavelo
