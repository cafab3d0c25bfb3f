/*
 * Surrounds each publishing operation with status events. The wrapped operation is called first,
 * and its task is then awaited by one shared coroutine, which pushes the start, waits, and pushes
 * the outcome for the same step number. The match session, compared before and after the wait,
 * decides whether the outcome still concerns the match on show. Failures are sorted by type for
 * the log and go no further.
 */
#include "Match/Repositories/PublishStatusMatchRepositoryWrapper.h"

#include "Messaging/MessagingExceptions.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/Remote.h"

namespace Kavelo {

namespace {
constexpr const char* Origin = "PublishStatusMatchRepositoryWrapper";
}

Task<> PublishStatusMatchRepositoryWrapper::UpdateMatch(TopicMessageAIMatchRef match)
{
    // The step is read before the pointer is moved away; reading it inside the call below could
    // meet an already emptied pointer, since argument order is not fixed.
    const int step = match->Step;
    return TrackSend(MatchRepositoryWrapperBase::UpdateMatch(std::move(match)), step, &_publishStatusBloc);
}

Task<> PublishStatusMatchRepositoryWrapper::UpdateMatch(TopicMessageMultiplayerMatchRef match)
{
    const int step = match->Step;
    // The inner call is an argument, so it runs before the started event is pushed.
    return TrackSend(MatchRepositoryWrapperBase::UpdateMatch(std::move(match)), step, &_publishStatusBloc);
}

Task<> PublishStatusMatchRepositoryWrapper::CompleteTurn(TopicMessageMultiplayerMatchRef match)
{
    const int step = match->Step;
    return TrackSend(MatchRepositoryWrapperBase::CompleteTurn(std::move(match)), step, &_publishStatusBloc);
}

Task<> PublishStatusMatchRepositoryWrapper::CompleteMatch(TopicMessageAIMatchRef match)
{
    const int step = match->Step;
    return TrackSend(MatchRepositoryWrapperBase::CompleteMatch(std::move(match)), step, &_publishStatusBloc);
}

Task<> PublishStatusMatchRepositoryWrapper::CompleteMatch(TopicMessageMultiplayerMatchRef match)
{
    const int step = match->Step;
    return TrackSend(MatchRepositoryWrapperBase::CompleteMatch(std::move(match)), step, &_publishStatusBloc);
}

// The coroutine is static and receives the bloc by pointer, so it does not depend on the wrapper
// while suspended; the bloc itself must live until the send has ended.
Task<> PublishStatusMatchRepositoryWrapper::TrackSend(
    Task<> send, int step, PublishStatusBloc* publishStatusBloc)
{
    // The session must be read before the await, because the match can change while the send is
    // under way.
    const auto session = publishStatusBloc->MatchSession();
    publishStatusBloc->PushEvent(std::make_shared<PublishStatusBloc::PublishStarted>(step));
    std::exception_ptr error;
    try {
        co_await send;
    } catch (...) {
        // The error is kept so that the session check below serves both outcomes. If step 7 fails
        // in the same session, the bloc gets a start for 7 and then a failure for 7.
        error = std::current_exception();
    }
    // The answer to a send for a match that has been unloaded since says nothing about the match
    // shown now, whose steps start again.
    const bool sameMatch = publishStatusBloc->MatchSession() == session;
    if (!error) {
        if (sameMatch)
            publishStatusBloc->PushEvent(std::make_shared<PublishStatusBloc::PublishCompleted>(step));
        co_return;
    }
    if (sameMatch)
        publishStatusBloc->PushEvent(std::make_shared<PublishStatusBloc::PublishFailed>(step, error));
    // Logging does not depend on the session, so a failure is still examined after its match has
    // been unloaded.
    LogFailure(error);
}

// Rethrowing lets the catch clauses pick the error by type, and the first that matches wins. It
// needs a non-null pointer, which the caller ensures by returning early on success.
void PublishStatusMatchRepositoryWrapper::LogFailure(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const TopicMessageFailureException& failure) {
        Remote::Log(Origin, "MatchRepository TopicMessageFailureException", LogSeverity::Warning,
            failure.Message() + " " + failure.Reply.ToString());
    } catch (const ServerErrorMessagingException& failure) {
        Remote::Log(Origin, "MatchRepository ServerErrorMessagingException", LogSeverity::Warning,
            failure.Message() + " " + failure.Reply.ToString());
    } catch (const NetworkMessagingException&) {
        // Time-outs and a lost connection are the player's network, not a fault to report.
    } catch (...) {
        Remote::Log(Origin, "MatchRepository Exception", LogSeverity::Warning,
            ExceptionExtensions::Log(std::current_exception()));
    }
}

} // namespace Kavelo
