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

Task<TopicMessagePtr> RequestReplyHandler::AwaitReply(
    std::weak_ptr<RequestReplyHandler> handler, std::string requestId, Task<TopicMessagePtr> reply)
{
    struct Forget {
        std::weak_ptr<RequestReplyHandler> Handler;
        std::string RequestId;
        ~Forget()
        {
            if (auto locked = Handler.lock())
                locked->Discard(RequestId);
        }
    } forget {std::move(handler), std::move(requestId)};
    co_return co_await reply;
}

} // namespace Kavelo
