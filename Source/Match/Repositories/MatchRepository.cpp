/*
 * Turns match operations into messages on one topic and reads pushed messages back into typed
 * values. Pushes are mapped and filtered as they arrive, so a bad record is logged and skipped
 * without ending the stream. Operations that need a reply build a message, pass it through the
 * shared retry helper and then either read or drop the reply. One-way operations hand the message
 * to the bus and return a task with nothing left to do. The bus and the logger are held by
 * reference and must outlive the repository.
 */
#include "Match/Repositories/MatchRepository.h"

#include "Messaging/MessagingExceptions.h"
#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/InstanceTracker.h"
#include "Tools/Retry/Dispatch.h"

#include <fmt/format.h>

namespace Kavelo {

namespace {

constexpr std::string_view Origin = "MatchRepository";

// The coroutine has an empty body, so a one-way operation can satisfy a signature that returns a
// task although its message has already been handed over.
Task<> Done()
{
    co_return;
}

// Messages that only name a match leave the data null; the match uuid travels as a field of the
// message itself, not inside the data.
TopicMessage MatchMessage(std::string_view key, int version, std::string_view matchUuid,
    std::shared_ptr<const Data> data = nullptr, bool ack = false)
{
    return TopicMessage(MatchRepository::Topic, key, version, 0, {}, {}, matchUuid, ack, std::move(data));
}

TopicMessage MatchMessage(std::string_view key, const TopicMessageMatch& match, bool ack = false)
{
    // The match is converted to data here, during the call, so the message keeps no reference to
    // it and the caller may release it afterwards.
    return MatchMessage(key, 0, match.Uuid, std::make_shared<const Data>(match.ToData()), ack);
}

} // namespace

MatchRepository::MatchRepository(ITopicMessageBus& tmb, IAppStateLogger& appStateLogger)
    : _tmb(tmb), _appStateLogger(appStateLogger)
{
    // Registration is paired with the one in the destructor; copying is deleted, so no copy can
    // appear that was never registered.
    InstanceTracker::Register(*this);
}

MatchRepository::~MatchRepository()
{
    InstanceTracker::Deregister(*this);
}

// Failures are told apart by their dynamic type, and both time-out types are tested. A refusal by
// the host counts as curable for one status only, the busy lock; whatever matches no test, such as
// a format error, ends the operation at the first attempt.
bool MatchRepository::ShouldRetryException(const std::exception& failure)
{
    // Another attempt may find the host connected, the server recovered or the match unlocked; a
    // refusal on the merits (not your turn, wrong step, wrong match) would only be refused again.
    if (dynamic_cast<const TimeoutMessagingException*>(&failure) ||
        dynamic_cast<const TimeoutException*>(&failure) ||
        dynamic_cast<const NoConnectionMessagingException*>(&failure) ||
        dynamic_cast<const ServerErrorMessagingException*>(&failure))
        return true;
    if (const auto* refused = dynamic_cast<const TopicMessageFailureException*>(&failure))
        return refused->Status() == TopicMessageStatus::CouldNotObtainMutexLock;
    return false;
}

Task<TopicMessagePtr> MatchRepository::RetryRequestReply(TopicMessage message)
{
    // The bus gives every attempt a fresh request id, so a late reply to an earlier attempt is not
    // taken for the current one.
    auto& tmb = _tmb;
    auto& trail = _appStateLogger;
    const auto topicKeyPair = message.TopicKeyPair();
    // The callbacks capture the bus and the logger rather than this object, so those two must live
    // until the task ends. The message is captured by copy because the call returns before the
    // attempts are over, and every attempt sends the same content.
    return Dispatch::RetryAsync([&tmb, message] { return tmb.RequestReply(message); }, RequestRetryOptions(),
        &ShouldRetryException,
        [&trail, topicKeyPair](const std::exception& failure) {
            trail.Log(fmt::format("MATCH: Retry {0} {1}", topicKeyPair, ExceptionExtensions::Log(failure)));
        });
}

Task<> MatchRepository::IgnoreReply(Task<TopicMessagePtr> reply)
{
    // Awaiting rethrows a failed request, so the caller still learns of the failure even though a
    // successful reply is thrown away.
    co_await reply;
}

Observable<TopicMessageMultiplayerMatchRef> MatchRepository::IncomingMatchData()
{
    return _tmb.IncomingMessages(std::string(Topic), "DATA")
        .Select([](const TopicMessagePtr& message) {
            // The exception is caught inside the mapping step, so it cannot travel into the
            // stream. The unreadable record becomes an empty option, which the next step filters
            // out; the final unwrapping relies on that filter.
            try {
                return message->GetDataAs([](const Data& data) {
                    return std::make_shared<const TopicMessageMultiplayerMatch>(
                        TopicMessageMultiplayerMatch::FromJson(data));
                });
            } catch (const std::exception& e) {
                Remote::Log(Origin, "IncomingMatchData", ExceptionExtensions::Log(e));
                return Option<TopicMessageMultiplayerMatchRef>();
            }
        })
        .Where([](const Option<TopicMessageMultiplayerMatchRef>& match) { return match.IsSomething(); })
        .Select([](const Option<TopicMessageMultiplayerMatchRef>& match) { return match.ValueUnsafe(); });
}

Observable<Emote> MatchRepository::IncomingEmotes()
{
    return _tmb.IncomingMessages(std::string(Topic), "BROADCAST_EMOTE")
        .Select([](const TopicMessagePtr& message) {
            try {
                // Missing data is raised as an exception so that it takes the same path as an
                // unreadable emote: one log entry, then an empty option that is filtered out.
                if (!message->Payload())
                    throw FormatException("an emote without data");
                return Option<Emote>(Emote::FromJson(*message->Payload()));
            } catch (const std::exception& e) {
                Remote::Log(Origin, "IncomingBlitzEmotes", e.what());
                return Option<Emote>();
            }
        })
        .Where([](const Option<Emote>& emote) { return emote.IsSomething(); })
        .Select([](const Option<Emote>& emote) { return emote.ValueUnsafe(); });
}

Observable<std::string> MatchRepository::IncomingMatchHints()
{
    // Only the uuid field of the message is read, so any data sent with a hint has no effect here.
    return _tmb.IncomingMessages(std::string(Topic), "HINT").Select([](const TopicMessagePtr& message) {
        return message->MatchUuid();
    });
}

Task<Option<TopicMessageMultiplayerMatchRef>> MatchRepository::FetchMultiplayerMatch(std::string matchUuid)
{
    // The uuid is copied, not moved: the message in the first argument reads it too, and the
    // language does not fix which argument is evaluated first.
    return ReadFetched(RetryRequestReply(MatchMessage("GET", 2, matchUuid)), matchUuid);
}

// Both parameters are taken by value so that they live in the coroutine while it waits for the
// reply. A failure of the request is rethrown by the await and reaches the caller.
Task<Option<TopicMessageMultiplayerMatchRef>> MatchRepository::ReadFetched(
    Task<TopicMessagePtr> reply, std::string matchUuid)
{
    const auto message = co_await reply;
    auto match = message->GetDataAs([](const Data& data) {
        return std::make_shared<const TopicMessageMultiplayerMatch>(
            TopicMessageMultiplayerMatch::FromJson(data));
    });
    // A record for another match is dropped, so the caller cannot load the wrong game. Asking for
    // "a" and receiving "b" logs "Fetched:a Returned:b" and yields nothing.
    co_return match.Where([&](const TopicMessageMultiplayerMatchRef& fetched) {
        if (fetched->Uuid == matchUuid)
            return true;
        Remote::Log(Origin, "Fetch return different match Uuid",
            "Fetched:" + matchUuid + " Returned:" + fetched->Uuid);
        return false;
    });
}

Task<> MatchRepository::ConfirmMatchLoaded(std::string matchUuid)
{
    // The reply's content is dropped but the request is still retried, and its last failure is
    // passed on.
    return IgnoreReply(RetryRequestReply(MatchMessage("GAME_LOADED", 0, matchUuid)));
}

void MatchRepository::ResetBlitzTimer(std::string matchUuid)
{
    _tmb.SendMessage(MatchMessage("RESET_TIMER", 0, matchUuid));
}

// This path has no reply and no retry, so the caller is not told through a task whether the host
// took the match.
void MatchRepository::SendMatch(std::string_view key, const TopicMessageMatch& match)
{
    _tmb.SendMessage(MatchMessage(key, match));
}

Task<> MatchRepository::RequestMatch(std::string_view key, const TopicMessageMatch& match)
{
    // This entry is written once per operation, before the first attempt; further attempts add
    // their own retry entries.
    _appStateLogger.Log(fmt::format("MATCH:{0} {1}", key, match.Uuid));
    // Only "SET" asks for the ack flag; "MOVE" and "COMPLETE" go out with it false.
    return IgnoreReply(RetryRequestReply(MatchMessage(key, match, key == "SET")));
}

Task<> MatchRepository::UpdateMatch(TopicMessageAIMatchRef match)
{
    // This method is not a coroutine, so an exception thrown while sending leaves the call
    // directly instead of being stored in the returned task.
    SendMatch("SAVE_AI_MATCH", *match);
    return Done();
}

Task<> MatchRepository::UpdateMatch(TopicMessageMultiplayerMatchRef match)
{
    return RequestMatch("SET", *match);
}

Task<> MatchRepository::CompleteTurn(TopicMessageMultiplayerMatchRef match)
{
    return RequestMatch("MOVE", *match);
}

Task<> MatchRepository::CompleteMatch(TopicMessageAIMatchRef match)
{
    SendMatch("COMPLETE_AI_MATCH", *match);
    return Done();
}

Task<> MatchRepository::CompleteMatch(TopicMessageMultiplayerMatchRef match)
{
    return RequestMatch("COMPLETE", *match);
}

Task<> MatchRepository::AcknowledgeMatchEnd(std::string matchUuid)
{
    _tmb.SendMessage(MatchMessage("ACKNOWLEDGE_END", 0, matchUuid));
    return Done();
}

Task<> MatchRepository::SendEmote(std::string matchUuid, Emote emote)
{
    // The emote is converted before the request starts, so each retry sends the same data.
    return IgnoreReply(
        RetryRequestReply(MatchMessage("EMOTE", 2, matchUuid, std::make_shared<const Data>(emote.ToData()))));
}

} // namespace Kavelo
