/*
 * Brings a match in by event, coroutine and event again. MapEventToState tests an event against
 * the state, starts a loader in _tasks and returns Loading or Switching with the uuid of the
 * wanted match. That uuid is what ties a loader to its request: LoadMatch passes a match to the
 * updater only while the state still names it. ListenForMatchLoaded then waits for MatchBloc to
 * hold the match and pushes LoadComplete, while failures return as LoadFailed events.
 */
#include "Match/Blocs/MatchLoaderBloc.h"

#include "Match/Conversion/MatchConversion.h"
#include "Runtime/FirstAsync.h"
#include "Tools/Constants/Timing.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"

#include <fmt/format.h>

namespace Kavelo {

namespace {

// The inner check comes first, so Uuid is read only from a match that passed it. The loaders rely
// on this and use tmMatch without a test.
TopicMessageAIMatchRef RequireMatch(TopicMessageAIMatchRef tmMatch)
{
    Required(Required(tmMatch, "tmMatch")->Uuid, "matchUuid");
    return tmMatch;
}

// Gives "None" for NotLoaded and Loaded, which name no match. The result goes only into log lines.
std::string UuidOf(const BlocObject* object)
{
    if (const auto* named = dynamic_cast<const MatchLoaderBloc::MatchUuidState*>(object))
        return named->MatchUuid;
    return "None";
}

// Turns a fetch that found nothing into an exception, so that it takes the same path to LoadFailed
// as a fetch that throws.
class MatchFetchFailed : public Exception {
public:
    explicit MatchFetchFailed(const std::string& matchUuid) : Exception("Match fetch failed " + matchUuid) { }
};

} // namespace

MatchLoaderBloc::MatchUuidState::MatchUuidState(std::string matchUuid)
    : MatchUuid(Required(std::move(matchUuid), "matchUuid"))
{
}
MatchLoaderBloc::MatchUuidEvent::MatchUuidEvent(std::string matchUuid)
    : MatchUuid(Required(std::move(matchUuid), "matchUuid"))
{
}
MatchLoaderBloc::LoadAI::LoadAI(TopicMessageAIMatchRef tmMatch) : TMMatch(RequireMatch(std::move(tmMatch)))
{
}
MatchLoaderBloc::SwitchAI::SwitchAI(TopicMessageAIMatchRef tmMatch)
    : TMMatch(RequireMatch(std::move(tmMatch)))
{
}

MatchLoaderBloc::MatchLoaderBloc(LocalUser& localUser, MatchBloc& matchBloc, MatchUpdater& matchUpdater,
    IMatchRepository& matchRepository, IAppStateLogger& appStateLogger)
    : Bloc(std::make_shared<NotLoaded>()), _localUser(localUser), _matchBloc(matchBloc),
      _matchUpdater(matchUpdater), _matchRepository(matchRepository), _appStateLogger(appStateLogger)
{
}

MatchLoaderBloc::StatePtr MatchLoaderBloc::MapEventToState(const EventPtr& event)
{
    // The local shared pointer keeps the state alive for the raw pointers taken from it below.
    const auto state = CurrentState();
    const bool notLoaded = dynamic_cast<const NotLoaded*>(state.get()) != nullptr;
    const bool loaded = dynamic_cast<const Loaded*>(state.get()) != nullptr;
    const auto* underWay = dynamic_cast<const MatchUuidState*>(state.get()); // Loading, Switching or Error
    const auto* failed = dynamic_cast<const Error*>(state.get());
    // Error also carries a uuid but is left out here, so a late LoadComplete cannot turn a failed
    // load into Loaded.
    const bool loadingOrSwitching = underWay && !failed;

    if (const auto* loadAI = dynamic_cast<const LoadAI*>(event.get())) {
        if (!notLoaded)
            return nullptr;
        // The loader is started before Loading becomes the current state. It therefore waits a
        // frame before it tests the state; a test made at once could still see NotLoaded and give
        // up.
        _tasks.Start(LoadAIMatch(this, loadAI->TMMatch));
        return std::make_shared<Loading>(loadAI->TMMatch->Uuid);
    }
    if (const auto* load = dynamic_cast<const LoadMultiplayer*>(event.get())) {
        if (!notLoaded)
            return nullptr;
        _tasks.Start(LoadMultiplayerMatch(this, load->MatchUuid));
        return std::make_shared<Loading>(load->MatchUuid);
    }
    if (const auto* switchAI = dynamic_cast<const SwitchAI*>(event.get())) {
        if (!loaded || _matchBloc.CurrentMatch().IsNothing())
            return nullptr;
        _tasks.Start(SwitchAIMatch(this, switchAI->TMMatch));
        return std::make_shared<Switching>(switchAI->TMMatch->Uuid);
    }
    if (const auto* switchMultiplayer = dynamic_cast<const SwitchMultiplayer*>(event.get())) {
        if (!loaded || _matchBloc.CurrentMatch().IsNothing())
            return nullptr;
        return Reload(switchMultiplayer->MatchUuid);
    }
    if (dynamic_cast<const ReloadMatch*>(event.get())) {
        // After a failure the uuid comes from the Error state, since the loader may already have
        // cleared the held match. When loaded, it comes from the held match instead.
        if (failed)
            return Reload(failed->MatchUuid);
        if (!loaded)
            return nullptr;
        return _matchBloc.CurrentMatch().Select(
            [] { return StatePtr(); }, [&](const MatchRef& held) { return Reload(held->Uuid()); });
    }
    if (dynamic_cast<const LoadComplete*>(event.get()))
        return loadingOrSwitching ? std::make_shared<Loaded>() : nullptr;
    if (dynamic_cast<const Unload*>(event.get())) {
        // Loaders that are still running are not stopped here. NotLoaded names no match, so
        // LoadMatch refuses whatever they bring.
        if (notLoaded)
            return nullptr;
        _matchUpdater.ClearMatch();
        return std::make_shared<NotLoaded>();
    }
    if (const auto* loadFailed = dynamic_cast<const LoadFailed*>(event.get()))
        return underWay ? Fail(*loadFailed, *underWay) : nullptr;
    return InvalidTransition(event);
}

// Serves both a switch to another multiplayer match and a reload; the state is Switching even when
// the uuid is the one already held.
MatchLoaderBloc::StatePtr MatchLoaderBloc::Reload(const std::string& matchUuid)
{
    _tasks.Start(ReloadMatchUuid(this, matchUuid));
    return std::make_shared<Switching>(matchUuid);
}

MatchLoaderBloc::StatePtr MatchLoaderBloc::Fail(const LoadFailed& failed, const MatchUuidState& state)
{
    // A failure counts only for the match now wanted: if the state is Switching to B, a late
    // failure of A changes nothing.
    if (state.MatchUuid != failed.MatchUuid)
        return nullptr;
    Remote::Log(*this, "OnLoadFailed",
        fmt::format("state:{} match_uuid:{} exc:{}", state.ToString(), failed.MatchUuid,
            ExceptionExtensions::Log(failed.Exception)));
    return std::make_shared<Error>(failed.MatchUuid, failed.Exception);
}

bool MatchLoaderBloc::ValidateLoadMatch(const std::string& matchUuid) const
{
    const auto state = CurrentState();
    // Testing for MatchUuidState alone would let Error through. Both types tested here derive from
    // it, which makes the static_cast below valid.
    if (!dynamic_cast<const Loading*>(state.get()) && !dynamic_cast<const Switching*>(state.get()))
        return false;
    return static_cast<const MatchUuidState&>(*state).MatchUuid == matchUuid;
}

void MatchLoaderBloc::LoadMatch(const TopicMessageMatch& tmMatch)
{
    _appStateLogger.Log("MLB: LoadMatch " + tmMatch.Uuid);
    // A match that is no longer wanted is logged and dropped without a LoadFailed, because the
    // state now belongs to another request.
    if (!ValidateLoadMatch(tmMatch.Uuid)) {
        const auto state = CurrentState();
        _appStateLogger.Log(fmt::format("MLB: LoadMatch Not Valid TM:{} State:{} ({})", tmMatch.Uuid,
            UuidOf(state.get()), state->ToString()));
        return;
    }
    _matchUpdater.LoadNewMatch(*MatchConversion::ToMatchTurn(tmMatch, _localUser.Uuid()));
    // LoadMatch does not wait for the match to appear. The listener is a task of its own, and the
    // outcome arrives later as LoadComplete or LoadFailed.
    _tasks.Start(ListenForMatchLoaded(this, tmMatch.Uuid));
}

// Pushes an event instead of setting Error itself, so that Fail can still discard the failure of a
// replaced load.
void MatchLoaderBloc::ReportLoaderFailure(
    const char* type, std::exception_ptr error, const std::string& matchUuid)
{
    Remote::Log(*this, type, ExceptionExtensions::Log(error));
    PushEvent(std::make_shared<LoadFailed>(error, matchUuid));
}

// The arguments are taken by value because the coroutine outlives the event that started it, and
// its frame keeps its own copies. The bloc is held only by pointer and must outlive the task.
Task<> MatchLoaderBloc::LoadAIMatch(MatchLoaderBloc* self, TopicMessageAIMatchRef tmMatch)
{
    std::exception_ptr error;
    try {
        co_await NextFrame();
        self->LoadMatch(*tmMatch);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        self->ReportLoaderFailure("LoadAIMatch", error, tmMatch->Uuid);
}

Task<> MatchLoaderBloc::SwitchAIMatch(MatchLoaderBloc* self, TopicMessageAIMatchRef tmMatch)
{
    std::exception_ptr error;
    try {
        co_await NextFrame();
        // The old match has to go first, since MatchBloc takes a new match only while it holds
        // none.
        self->_matchUpdater.ClearMatch();
        // Real time, so that the switch goes on while the game is paused.
        co_await DelayRealTime(Timing::SwitchMatchCushion);
        self->LoadMatch(*tmMatch);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        self->ReportLoaderFailure("SwitchAIMatch", error, tmMatch->Uuid);
}

Task<> MatchLoaderBloc::LoadMultiplayerMatch(MatchLoaderBloc* self, std::string matchUuid)
{
    std::exception_ptr error;
    try {
        self->_appStateLogger.Log("MLB: ShowMP: Start");
        co_await NextFrame();
        // Tested on both sides of the fetch: here to spare a request that nobody wants any more,
        // and again afterwards because the state can change while the coroutine is suspended.
        // Either way the loader ends quietly.
        if (!self->ValidateLoadMatch(matchUuid))
            co_return;
        self->_appStateLogger.Log("MLB: ShowMP: Game Scene Loaded");
        const auto fetched = co_await self->_matchRepository.FetchMultiplayerMatch(matchUuid);
        if (!self->ValidateLoadMatch(matchUuid))
            co_return;
        self->_appStateLogger.Log("MLB: ShowMP: Match Fetched");
        fetched.Switch([&] { throw MatchFetchFailed(matchUuid); },
            [&](const TopicMessageMultiplayerMatchRef& tmMatch) { self->LoadMatch(*tmMatch); });
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        self->ReportLoaderFailure("LoadMultiplayerMatch", error, matchUuid);
}

Task<> MatchLoaderBloc::ReloadMatchUuid(MatchLoaderBloc* self, std::string matchUuid)
{
    std::exception_ptr error;
    try {
        co_await NextFrame();
        if (!self->ValidateLoadMatch(matchUuid))
            co_return;
        const auto fetched = co_await self->_matchRepository.FetchMultiplayerMatch(matchUuid);
        // Thrown before anything is cleared, so a failed fetch leaves the held match in place
        // although the state becomes Error. SwitchAIMatch can clear at once because it already has
        // its data.
        if (fetched.IsNothing())
            throw MatchFetchFailed(matchUuid);
        if (!self->ValidateLoadMatch(matchUuid))
            co_return;
        self->_matchUpdater.ClearMatch();
        co_await DelayRealTime(Timing::SwitchMatchCushion);
        fetched.IfSomething(
            [&](const TopicMessageMultiplayerMatchRef& tmMatch) { self->LoadMatch(*tmMatch); });
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        self->ReportLoaderFailure("ReloadMatchUuid", error, matchUuid);
}

Task<> MatchLoaderBloc::ListenForMatchLoaded(MatchLoaderBloc* self, std::string matchUuid)
{
    std::exception_ptr error;
    try {
        // Both conditions must hold together: MatchBloc holds this match and the loader still
        // wants it. Once the load is replaced by one for another match, the filter lets nothing
        // more through, the wait ends in the timeout, and Fail drops that failure by its uuid.
        auto shown = self->_matchBloc.When<MatchBloc::MatchState>()
                         .Where([self, matchUuid](const std::shared_ptr<const MatchBloc::MatchState>& state) {
                             return state->Match->Uuid() == matchUuid && self->ValidateLoadMatch(matchUuid);
                         })
                         .Timeout(Timing::LoadMatchTimeout);
        co_await FirstAsync(std::move(shown));
    } catch (...) {
        error = std::current_exception();
    }
    if (!error) {
        self->_appStateLogger.Log("MLB: MatchLoaded " + matchUuid);
        self->PushEvent(std::make_shared<LoadComplete>());
        co_return;
    }
    // Read before LoadFailed is pushed, so that the log shows the state in which the wait ended
    // and not the Error that may follow.
    const auto state = self->CurrentState();
    Remote::Log(*self, "ListenForMatchLoaded",
        "Orig: " + matchUuid + " State:" + UuidOf(state.get()) + " MatchBloc:" +
            self->_matchBloc.CurrentMatch().Select(
                [] { return std::string("None"); }, [](const MatchRef& held) { return held->Uuid(); }) +
            " " + ExceptionExtensions::Log(error));
    self->PushEvent(std::make_shared<LoadFailed>(error, matchUuid));
}

} // namespace Kavelo
