/*
 * Turns match and turn states into a timer state and lets that timer run out by the server's
 * clock. OnStateUpdates pushes either an update or a deactivation, and MapEventToState turns it
 * into the next state, with SetTimer choosing among the timed ones. For a running deadline
 * SetTimer also schedules CheckExpiry, which later pushes the expiry event back into the same
 * path. The schedule counter ties the waiting checks to the newest deadline.
 */
#include "Services/Blitz/TurnTimerBloc.h"

#include "Runtime/Errors.h"
#include "Runtime/TypeName.h"
#include "Tools/Diagnostics/InstanceTracker.h"

#include <fmt/format.h>

namespace Kavelo {

TurnTimerBloc::UpdateTimer::UpdateTimer(std::shared_ptr<const BlitzMatch> match) : Match(std::move(match))
{
    // Tests the member, since the parameter has already been moved from. Later code can therefore
    // dereference Match without a check.
    if (!Match)
        throw ArgumentNullException("match");
}

TurnTimerBloc::TurnTimerBloc(MatchBloc& matchBloc, GameTurnBloc& gameTurnBloc, ServerTime& serverTime)
    : Bloc(std::make_shared<TimerInactive>()), _serverTime(serverTime)
{
    InstanceTracker::Register(*this);
    // Both holders replay their state, so the timer is set at once and then follows either.
    _disposables += CombineLatest(matchBloc.OnStateChanges(), gameTurnBloc.OnStateChanges(),
        [](const MatchBloc::StatePtr& match, const GameTurnBloc::StatePtr& turn) {
            return std::pair(match, turn);
        }).Subscribe([this](const auto& states) { OnStateUpdates(states.first, states.second); });
}

TurnTimerBloc::~TurnTimerBloc()
{
    Dispose();
}

void TurnTimerBloc::Dispose()
{
    // Makes a second call harmless: an owner may dispose the bloc early, and the destructor calls
    // this again.
    if (std::exchange(_disposed, true))
        return;
    Bloc::Dispose();
    _disposables.Dispose();
    InstanceTracker::Deregister(*this);
}

void TurnTimerBloc::OnStateUpdates(
    const MatchBloc::StatePtr& matchState, const GameTurnBloc::StatePtr& turnState)
{
    if (!matchState || !turnState)
        throw ArgumentException(fmt::format("TurnTimerBloc.OnStateUpdates {} {}",
            matchState ? matchState->ToString() : "null", turnState ? turnState->ToString() : "null"));

    // Null for a state that carries no match. It is dereferenced only when live holds, which
    // relies on ActiveMatch and LoadingMatch being kinds of MatchState.
    const auto* match = dynamic_cast<const MatchBloc::MatchState*>(matchState.get());
    const bool live = dynamic_cast<const MatchBloc::ActiveMatch*>(matchState.get()) ||
        dynamic_cast<const MatchBloc::LoadingMatch*>(matchState.get());
    const bool hasTurn = dynamic_cast<const GameTurnBloc::MatchState*>(turnState.get()) != nullptr;
    if (live && hasTurn) {
        // A live match that is not a blitz match falls through to the deactivation below.
        if (auto blitz = std::dynamic_pointer_cast<const BlitzMatch>(match->Match)) {
            PushEvent(std::make_shared<UpdateTimer>(std::move(blitz)));
            return;
        }
    }
    PushEvent(std::make_shared<DeactivateTimer>());
}

std::string TurnTimerBloc::NullEventText() const
{
    return fmt::format("TurnTimerBloc.MapEventToState {} {}", "", ShortTypeNameOfObject(*CurrentState()));
}

TurnTimerBloc::StatePtr TurnTimerBloc::MapEventToState(const EventPtr& event)
{
    const auto& state = CurrentState();
    if (const auto* update = dynamic_cast<const UpdateTimer*>(event.get()))
        return SetTimer(*update->Match);
    if (dynamic_cast<const ExpireTimer*>(event.get())) {
        // Covers LoadingTimer and TurnTimer alike, as both derive from TimedState. In an untimed
        // state there is nothing to expire.
        if (dynamic_cast<const TimedState*>(state.get()))
            return std::make_shared<TimerExpired>();
        return nullptr;
    }
    if (dynamic_cast<const DeactivateTimer*>(event.get())) {
        // A loading timer survives: the match that waits for its opponent has no turn record yet.
        if (dynamic_cast<const TurnTimer*>(state.get()) || dynamic_cast<const TimerExpired*>(state.get()))
            return std::make_shared<TimerInactive>();
        return nullptr;
    }
    return InvalidTransition(event);
}

TurnTimerBloc::StatePtr TurnTimerBloc::SetTimer(const BlitzMatch& match)
{
    // Comes before the comparison with the server's clock, because an outdated deadline may lie in
    // the past and would show as expired. The device's present time merely fills the deadline
    // field.
    if (match.HasStaleExpireTime()) {
        const auto deviceNow = MainLoop::Current().UtcNow();
        return std::make_shared<TurnTimer>(deviceNow, match.IsLocalPlayersTurn(), true, match.TurnDuration());
    }
    // Without a positive duration the turn counts as expired, whatever its deadline says.
    if (match.TurnDuration() <= Seconds(0))
        return std::make_shared<TimerExpired>();
    if (match.ExpireTime() < _serverTime.Time())
        return std::make_shared<TimerExpired>();
    if (match.Status() == MultiplayerMatchStatus::Loading) {
        ScheduleExpiryCheck(match.ExpireTime());
        return std::make_shared<LoadingTimer>(match.ExpireTime());
    }
    ScheduleExpiryCheck(match.ExpireTime());
    return std::make_shared<TurnTimer>(
        match.ExpireTime(), match.IsLocalPlayersTurn(), false, match.TurnDuration());
}

void TurnTimerBloc::ScheduleExpiryCheck(UtcTime deadline)
{
    // The counter is raised before its value is passed on, so each check holds a number of its
    // own: with the counter at 3 the new check gets 4, and one still waiting with 3 no longer
    // matches.
    _tasks.Start(CheckExpiry(this, deadline, ++_scheduleCounter));
}

// Reads the bloc through self after the wait. The task scope is declared as the last member, so it
// is destroyed before the counter and the other members.
Task<> TurnTimerBloc::CheckExpiry(TurnTimerBloc* self, UtcTime deadline, int token)
{
    const auto graceEnd =
        deadline + std::chrono::duration_cast<std::chrono::system_clock::duration>(ExpiryGrace);
    // Once a newer check has been scheduled this one ends at the next frame without effect.
    auto expiredOrReplaced = [self, graceEnd, token] {
        return self->_serverTime.Time() >= graceEnd || token != self->_scheduleCounter;
    };
    co_await WaitUntil(expiredOrReplaced);
    // The wait ends for either of two reasons, so the number is compared again to tell them apart.
    if (token != self->_scheduleCounter)
        co_return;
    // A deactivation does not raise the counter, so a current check can still find an untimed
    // state. The deadline is read from the state itself, so one that has not passed yet is left
    // alone.
    const auto* timed = dynamic_cast<const TimedState*>(self->CurrentState().get());
    if (timed && timed->ServerExpireTime < self->_serverTime.Time())
        self->PushEvent(std::make_shared<ExpireTimer>());
}

} // namespace Kavelo
