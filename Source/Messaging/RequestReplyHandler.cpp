#include "Messaging/RequestReplyHandler.h"

#include "Runtime/Console.h"
#include "Runtime/Random.h"

namespace Kavelo {

RequestReplyHandler::Registered RequestReplyHandler::RegisterRequest(const TopicMessage& message)
{
    auto request = message.CopyWith(NewUuid());
    CompletionSource<TopicMessagePtr> completer;
    auto reply = completer.GetTask();
    _replyCompleters.emplace(request.RequestId(), completer);
    return {std::move(request), std::move(reply)};
}

bool RequestReplyHandler::ResolveReply(const TopicMessagePtr& message)
{
    const auto& replyId = message->ReplyId();
    if (replyId.empty())
        return false;
    auto found = _replyCompleters.find(replyId);
    if (found == _replyCompleters.end()) {
        Console::Log("RequestReplyHandler: Completer Missing " + message->TopicKeyPair() + " " + replyId);
        return true;
    }
    auto completer = found->second;
    _replyCompleters.erase(found);
    completer.TrySetResult(message);
    return true;
}

} // namespace Kavelo
