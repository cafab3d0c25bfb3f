#include "Flow/Receiving/MatchReceiver.h"

#include "Match/Conversion/MatchConversion.h"
#include "Match/Loading/MatchUpdater.h"
#include "Match/Repositories/IMatchRepository.h"
#include "Messaging/Lifecycle/GameFocusListener.h"
#include "Messaging/Lifecycle/LifecycleListener.h"
#include "Messaging/LocalUser.h"
#include "Models/MatchExtensions.h"
#include "Runtime/Errors.h"
#include "Tools/Constants/Timing.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/InstanceTracker.h"
#include "Tools/Diagnostics/Remote.h"

#include <fmt/format.h>

namespace Kavelo {

MatchReceiver::MatchReceiver(IMatchRepository& matchRepository, MatchBloc& matchBloc,
    TurnTimerBloc& turnTimerBloc, MatchUpdater& matchUpdater, LocalUser& localUser,
    LifecycleListener& lifecycleListener, GameFocusListener& gameFocusListener,
    IAppStateLogger& appStateLogger)
    : _matchRepository(matchRepository), _matchBloc(matchBloc), _turnTimerBloc(turnTimerBloc),
      _matchUpdater(matchUpdater), _localUser(localUser), _lifecycleListener(lifecycleListener),
      _gameFocusListener(gameFocusListener), _appStateLogger(appStateLogger)
{
    InstanceTracker::Register(*this);
}

MatchReceiver::~MatchReceiver()
{
    Dispose();
}

void MatchReceiver::Start()
{
    _disposables += _matchRepository.IncomingMatchData()
                        .Where([this](const TopicMessageMultiplayerMatchRef& tmMatch) {
                            // Copies of other matches, or while no match against a person is held, are
                            // not for this table: a computer match is the module's own.
                            const auto held = HeldMultiplayerUuid();
                            return !held.empty() && held == tmMatch->Uuid;
                        })
                        .Subscribe([this](const TopicMessageMultiplayerMatchRef& tmMatch) {
                            OnIncomingMatchData(*tmMatch);
                        });
    _disposables += _matchBloc.OnStateChanges().Subscribe(
        [this](const MatchBloc::StatePtr& state) { OnMatchBlocStateChanges(state); });
    _disposables += _turnTimerBloc.OnStateChanges().Subscribe(
        [this](const TurnTimerBloc::StatePtr& state) { OnTurnTimerBlocStateChanges(state); });
    _disposables +=
        _lifecycleListener.OnAppResumed().Subscribe([this](const Unit&) { RefetchCurrentMatch(); });
    _disposables +=
        _gameFocusListener.OnGameFocus().Where([](bool focused) { return focused; }).Subscribe([this](bool) {
            RefetchCurrentMatch();
        });
}

void MatchReceiver::Dispose()
{
    if (_disposed)
        return;
    _disposed = true;
    _isPolling = false;
    _disposables.Dispose();
    _tasks.CancelAll();
    InstanceTracker::Deregister(*this);
}

void MatchReceiver::OnIncomingMatchData(const TopicMessageMultiplayerMatch& tmMatch)
{
    _appStateLogger.Log(fmt::format("MATCH_UPDATE: Incoming Update ({0}) {1}", tmMatch.Step, tmMatch.Uuid));
    if (_localUser.Value().IsNothing())
        throw InvalidOperationException("MatchReceiver: No local user");
    try {
        UpdateMatch(tmMatch);
    } catch (...) {
        // A record of the held match that is no match of this player, or of another kind, is the
        // host's to mend: it is reported and the table keeps what it holds.
        Remote::Log(*this, "Incoming MatchData", ExceptionExtensions::Log(std::current_exception()));
    }
}

void MatchReceiver::UpdateMatch(const TopicMessageMultiplayerMatch& tmMatch)
{
    if (_localUser.Value().IsNothing())
        throw InvalidOperationException("MatchReceiver: No local user");
    const auto matchTurn = MatchConversion::ToMatchTurn(tmMatch, _localUser.Uuid());
    // A blank name shows as an empty plate; the server should never send one, so tell it.
    for (const auto& opponent : matchTurn->MultiplayerMatch()->OpponentPlayer()) {
        if (opponent->Username().empty())
            Remote::Log(*this, "Blank opponent username", Remote::LastIncomingRawTM);
    }
    _matchUpdater.UpdateMatch(*matchTurn);
}

void MatchReceiver::OnMatchBlocStateChanges(const MatchBloc::StatePtr& state)
{
    const auto* matchState = dynamic_cast<const MatchBloc::MatchState*>(state.get());
    const bool inPlay = matchState && !dynamic_cast<const MatchBloc::EndedMatch*>(state.get());
    const auto* match = inPlay ? dynamic_cast<const MultiplayerMatch*>(matchState->Match.get()) : nullptr;
    if (match &&
        (match->Turn() == MultiplayerMatch::WhoseTurn::Opponent ||
            match->Status() == MultiplayerMatchStatus::Loading)) {
        StartPolling(match->Type(), false);
        return;
    }
    _isPolling = false;
}

void MatchReceiver::OnTurnTimerBlocStateChanges(const TurnTimerBloc::StatePtr& state)
{
    // Once the clock has run out the server decides the turn any moment: look more often.
    if (dynamic_cast<const TurnTimerBloc::TimerExpired*>(state.get()))
        StartPolling(MatchType::Blitz, true);
}

void MatchReceiver::StartPolling(MatchType matchType, bool fast)
{
    if (_isPolling && !fast)
        return;
    // The timer holder makes a new expired state for every copy of an expired match; a fast loop that
    // already runs keeps its pace instead of fetching again at every answer.
    if (_isPolling && _isFastPolling && fast)
        return;
    Seconds interval {};
    switch (matchType) {
    case MatchType::Casual:
        interval = Timing::CasualMatchPolling;
        break;
    case MatchType::Blitz:
        interval = Timing::BlitzMatchPolling;
        break;
    default:
        throw InvalidOperationException("Polling in non-multiplayer match");
    }
    if (fast)
        interval = Timing::FastMatchPolling;
    _pollingIndex += 1;
    _isPolling = true;
    _isFastPolling = fast;
    _tasks.Start(PollingLoop(this, interval, _pollingIndex, fast));
}

Task<> MatchReceiver::PollingLoop(MatchReceiver* self, Seconds interval, int pollingIndex, bool fast)
{
    if (fast)
        self->Poll();
    while (true) {
        co_await Delay(interval);
        // A newer loop has taken over, or polling was stopped: end without polling.
        if (!self->_isPolling || self->_pollingIndex != pollingIndex)
            co_return;
        self->Poll();
    }
}

void MatchReceiver::Poll()
{
    const auto matchUuid = HeldMultiplayerUuid();
    if (matchUuid.empty()) {
        _isPolling = false;
        return;
    }
    _tasks.Start(PollOnce(this, matchUuid));
}

Task<> MatchReceiver::PollOnce(MatchReceiver* self, std::string matchUuid)
{
    try {
        co_await FetchMatch(self, matchUuid);
    } catch (...) {
        Remote::Log(*self, "Polling FetchMatch", ExceptionExtensions::Log(std::current_exception()));
    }
}

Task<> MatchReceiver::FetchMatch(MatchReceiver* self, std::string matchUuid)
{
    const auto fetched = co_await self->_matchRepository.FetchMultiplayerMatch(matchUuid);
    // The table may have moved on to another match while the fetch was under way.
    if (self->HeldMultiplayerUuid() != matchUuid)
        co_return;
    if (fetched.IsNothing())
        throw InvalidOperationException("Invalid multiplayer match on fetch");
    for (const auto& tmMatch : fetched) {
        self->_appStateLogger.Log(
            fmt::format("MATCH_UPDATE: Fetch Update ({0}) {1}", tmMatch->Step, tmMatch->Uuid));
        self->UpdateMatch(*tmMatch);
    }
}

void MatchReceiver::RefetchCurrentMatch()
{
    if (_isRefetching)
        return;
    _isRefetching = true;
    _tasks.Start(Refetch(this));
}

Task<> MatchReceiver::Refetch(MatchReceiver* self)
{
    try {
        // A resume and a focus gain come together; the wait lets them make one refetch.
        co_await Delay(Timing::RefetchFromBackgroundDelay);
        const auto matchUuid = self->HeldMultiplayerUuid();
        if (!matchUuid.empty())
            co_await FetchMatch(self, matchUuid);
        else
            co_await NextFrame();
    } catch (...) {
        Remote::Log(*self, "Background ReFetchMatch", ExceptionExtensions::Log(std::current_exception()));
    }
    self->_isRefetching = false;
}

std::string MatchReceiver::HeldMultiplayerUuid() const
{
    return MatchExtensions::WhereMultiplayer(_matchBloc.CurrentMatch())
        .Select([] { return std::string(); }, [](const auto& match) { return match->Uuid(); });
}

} // namespace Kavelo
