/*
 * Reports a blitz match's status to the host through the UI repository, at most once per load. The
 * loader subscriptions run from Start to Dispose, and each blitz load opens a second, shorter
 * subscription on the match states. The first active or ended state starts a delayed send, and the
 * sent flag, cleared on load and set by the send, keeps later states from reporting again.
 */
#include "Flow/Receiving/MatchStatusMessenger.h"

#include "Match/Screens/GameUIRepository.h"
#include "Models/MatchExtensions.h"
#include "Tools/Diagnostics/InstanceTracker.h"

namespace Kavelo {

MatchStatusMessenger::MatchStatusMessenger(
    MatchBloc& matchBloc, MatchLoaderBloc& matchLoaderBloc, GameUIRepository& gameUIRepository)
    : _matchBloc(matchBloc), _matchLoaderBloc(matchLoaderBloc), _gameUIRepository(gameUIRepository)
{
    InstanceTracker::Register(*this);
}

MatchStatusMessenger::~MatchStatusMessenger()
{
    Dispose();
    InstanceTracker::Deregister(*this);
}

void MatchStatusMessenger::Start()
{
    _lifecycleDisposables += _matchLoaderBloc.When<MatchLoaderBloc::Loaded>().Subscribe(
        [this](const std::shared_ptr<const MatchLoaderBloc::Loaded>&) { OnMatchLoaded(); });
    // Leaving Loaded for another loader state ends the watch, and a delayed send that has not gone
    // out yet is cancelled with it.
    _lifecycleDisposables +=
        _matchLoaderBloc.OnStateChanges()
            .Where([](const MatchLoaderBloc::StatePtr& state) {
                return !dynamic_cast<const MatchLoaderBloc::Loaded*>(state.get());
            })
            .Subscribe([this](const MatchLoaderBloc::StatePtr&) { StopListeningToMatch(); });
}

void MatchStatusMessenger::Dispose()
{
    StopListeningToMatch();
    _lifecycleDisposables.Dispose();
}

void MatchStatusMessenger::OnMatchLoaded()
{
    if (!MatchExtensions::IsType(_matchBloc.CurrentMatch(), MatchType::Blitz))
        return;
    // Loaded can arrive twice with no other state between; without this the older subscription
    // would stay beside the new one.
    StopListeningToMatch();
    _hasSentStatus = false;
    _matchDisposables += _matchBloc.OnStateChanges().Subscribe(
        [this](const MatchBloc::StatePtr& state) { OnMatchState(state); });
}

void MatchStatusMessenger::StopListeningToMatch()
{
    _matchDisposables.Dispose();
    // A status still on its way belongs to the load that has ended.
    _statusTasks.CancelAll();
}

void MatchStatusMessenger::OnMatchState(const MatchBloc::StatePtr& state)
{
    if (_hasSentStatus)
        return;
    const auto* matchState = dynamic_cast<const MatchBloc::MatchState*>(state.get());
    if (!dynamic_cast<const MatchBloc::ActiveMatch*>(state.get()) &&
        !dynamic_cast<const MatchBloc::EndedMatch*>(state.get()))
        return;
    _statusTasks.Start(SendStatusAfterDelay(this, matchState->Match));
}

Task<> MatchStatusMessenger::SendStatusAfterDelay(MatchStatusMessenger* self, MatchRef match)
{
    co_await Delay(StatusDelay);
    // Tested again after the wait, because another send may have gone out in the meantime.
    if (self->_hasSentStatus)
        co_return;
    const auto* multiplayer = dynamic_cast<const MultiplayerMatch*>(match.get());
    if (!multiplayer)
        co_return;
    self->_gameUIRepository.RealtimeMatchStatus(multiplayer->Uuid(), multiplayer->Status());
    self->_hasSentStatus = true;
    // Ends the state subscription alone. StopListeningToMatch would also cancel the task scope in
    // which this coroutine is still running.
    self->_matchDisposables.Dispose();
}

} // namespace Kavelo
