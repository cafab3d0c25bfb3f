#pragma once

#include "Messaging/TopicMessage.h"
#include "Messaging/TopicMessagePtr.h"
#include "Runtime/Task.h"

#include <map>
#include <memory>
#include <string>

namespace Kavelo {

/// The requests that await their reply, by request id. Main thread only.
class RequestReplyHandler {
public:
    struct Registered {
        TopicMessage Request;
        Task<TopicMessagePtr> Reply;
    };

    /// A copy of the message under a new request id, and its pending reply.
    Registered RegisterRequest(const TopicMessage& message);
    /// Completes the request that the reply answers. False when the message is no reply; a reply for
    /// which nothing waits is written to the console and dropped.
    bool ResolveReply(const TopicMessagePtr& message);
    /// Forgets a request that will not be awaited any more.
    void Discard(const std::string& requestId) { _replyCompleters.erase(requestId); }

    /// Waits for a registered reply. Whether it comes or the caller gives up on it, the request is no
    /// longer pending afterwards, so a reply that comes later is dropped.
    static Task<TopicMessagePtr> AwaitReply(
        std::weak_ptr<RequestReplyHandler> handler, std::string requestId, Task<TopicMessagePtr> reply);
    size_t PendingCount() const { return _replyCompleters.size(); }

private:
    std::map<std::string, CompletionSource<TopicMessagePtr>, std::less<>> _replyCompleters;
};

} // namespace Kavelo
