/*
 * Runs each request as a coroutine that pushes one event to the loader bloc and waits for a
 * matching state. The public methods build a reply, let PreCheck refuse it at once, and otherwise
 * start LoadMatch in the task scope. There a subscription passes state changes to Outcome, which
 * settles the reply, while a frame loop watches the deadline. Both share the reply, and its being
 * resolved is what ends the wait.
 */
#include "Match/Loading/MatchLoader.h"

#include "Runtime/FirstAsync.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/Remote.h"

#include <chrono>

namespace Kavelo {

namespace {
constexpr Seconds UnloadFailedMatchTimeout = std::chrono::seconds(1);
constexpr Seconds LoadRequestTimeout = std::chrono::seconds(10);
} // namespace

std::shared_ptr<MatchLoadReply> MatchLoader::MakeReply(const std::string& matchUuid, std::string replyId)
{
    return std::make_shared<MatchLoadReply>(
        _gameUIRepository, matchUuid, std::move(replyId), _localUser.Uuid());
}

void MatchLoader::LoadAIMatch(TopicMessageAIMatchRef aiMatch, std::string replyId)
{
    // The reply copies the uuid first, since the match is moved into the event below.
    auto reply = MakeReply(aiMatch->Uuid, std::move(replyId));
    if (PreCheck(*reply, Request::Load))
        _tasks.Start(LoadMatch(this, reply, std::make_shared<MatchLoaderBloc::LoadAI>(std::move(aiMatch))));
}

void MatchLoader::SwitchAIMatch(TopicMessageAIMatchRef aiMatch, std::string replyId)
{
    auto reply = MakeReply(aiMatch->Uuid, std::move(replyId));
    if (PreCheck(*reply, Request::Switch))
        _tasks.Start(LoadMatch(this, reply, std::make_shared<MatchLoaderBloc::SwitchAI>(std::move(aiMatch))));
}

void MatchLoader::LoadMultiplayerMatch(std::string matchUuid, std::string replyId)
{
    auto reply = MakeReply(matchUuid, std::move(replyId));
    if (PreCheck(*reply, Request::Load))
        _tasks.Start(
            LoadMatch(this, reply, std::make_shared<MatchLoaderBloc::LoadMultiplayer>(std::move(matchUuid))));
}

void MatchLoader::SwitchMultiplayerMatch(std::string matchUuid, std::string replyId)
{
    auto reply = MakeReply(matchUuid, std::move(replyId));
    if (PreCheck(*reply, Request::Switch))
        _tasks.Start(LoadMatch(
            this, reply, std::make_shared<MatchLoaderBloc::SwitchMultiplayer>(std::move(matchUuid))));
}

// Loading and Switching refuse both kinds of request, Loaded refuses only a load and NotLoaded
// only a switch. Error refuses neither, because LoadMatch clears it first.
bool MatchLoader::PreCheck(MatchLoadReply& reply, Request request) const
{
    const auto* state = _matchLoaderBloc.CurrentState().get();
    if (dynamic_cast<const MatchLoaderBloc::Loading*>(state) ||
        dynamic_cast<const MatchLoaderBloc::Switching*>(state))
        reply.Fail(MatchLoadResponseCode::Loading);
    else if (request == Request::Load && dynamic_cast<const MatchLoaderBloc::Loaded*>(state))
        reply.Fail(MatchLoadResponseCode::AlreadyLoaded);
    else if (request == Request::Switch && dynamic_cast<const MatchLoaderBloc::NotLoaded*>(state))
        reply.Fail(MatchLoadResponseCode::NoCurrentMatch);
    return !reply.IsResolved();
}

void MatchLoader::Outcome(MatchLoadReply& reply, const MatchLoaderBloc::StatePtr& state) const
{
    if (reply.IsResolved())
        return;
    if (dynamic_cast<const MatchLoaderBloc::Loaded*>(state.get())) {
        // A loaded match with another uuid is no answer to this request, so the reply stays
        // pending.
        if (_currentMatch.MatchUuid() == reply.MatchUuid())
            _currentMatch.Match().IfSomething([&](const MatchRef& match) { reply.Succeed(match); });
    } else if (const auto* failed = dynamic_cast<const MatchLoaderBloc::Error*>(state.get())) {
        if (failed->MatchUuid == reply.MatchUuid())
            reply.Fail(MatchLoadResponseCode::Error);
    }
}

// The reply and event are taken by value so that the coroutine frame keeps them alive across
// suspensions; self is a plain pointer and must outlive the task.
Task<> MatchLoader::LoadMatch(MatchLoader* self, std::shared_ptr<MatchLoadReply> reply, EventPtr event)
{
    if (reply->IsResolved())
        co_return;
    Subscription outcomes;
    std::exception_ptr error;
    bool timedOut = false;
    try {
        // A failed match is unloaded first, so that the request starts from nothing loaded.
        if (dynamic_cast<const MatchLoaderBloc::Error*>(self->_matchLoaderBloc.CurrentState().get())) {
            // The unload is pushed a frame later so that the wait for NotLoaded is already in
            // place when the state changes.
            self->_tasks.Start(UnloadNextFrame(self));
            co_await Timeout(FirstAsync(self->_matchLoaderBloc.When<MatchLoaderBloc::NotLoaded>()),
                UnloadFailedMatchTimeout);
        }
        // Subscribed before the push, so a state raised during the push itself still reaches the
        // reply.
        outcomes = self->_matchLoaderBloc.OnStateChanges().Subscribe(
            [self, reply](const MatchLoaderBloc::StatePtr& state) { self->Outcome(*reply, state); });
        self->_matchLoaderBloc.PushEvent(event);
        // Tested once a frame, in game time.
        const auto deadline = MainLoop::Current().GameTime() + LoadRequestTimeout;
        // The reply is tested before the clock, so an answer wins over a deadline reached in the
        // same frame. With game time 42 at the push, the first pass at 52 or later times out; time
        // spent unloading a failed match does not count.
        while (!reply->IsResolved()) {
            if (MainLoop::Current().GameTime() >= deadline)
                throw TimeoutException();
            co_await NextFrame();
        }
    } catch (const TimeoutException&) {
        timedOut = true;
    } catch (...) {
        error = std::current_exception();
    }
    if (timedOut)
        reply->Timeout();
    if (error) {
        // Changes nothing when the reply is already settled; the log is written either way.
        reply->Fail(MatchLoadResponseCode::Error);
        Remote::Log(*self, "Error on MatchLoad", ExceptionExtensions::Log(error));
    }
    outcomes.Dispose();
}

Task<> MatchLoader::UnloadNextFrame(MatchLoader* self)
{
    co_await NextFrame();
    self->_matchLoaderBloc.PushEvent(std::make_shared<MatchLoaderBloc::Unload>());
}

} // namespace Kavelo
