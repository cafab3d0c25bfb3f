#pragma once

#include "Messaging/TopicMessagePtr.h"
#include "Runtime/Task.h"

#include <functional>

namespace Kavelo {

class TopicMessage;

/// The transport under the bus: turns messages into the host's JSON texts and back, and pairs
/// replies with pending requests.
class ITopicMessageBridge {
public:
    using Receiver = std::function<void(const TopicMessagePtr&)>;

    virtual ~ITopicMessageBridge() = default;
    virtual void Send(const TopicMessage& message) = 0;
    /// Sends the message as a request and completes with its reply. Cancelling the task forgets the
    /// request, so a reply that comes later is dropped.
    virtual Task<TopicMessagePtr> RequestReply(const TopicMessage& message) = 0;
    /// The receiver of every incoming message that is not a reply; null stops delivery.
    virtual void SetOnReceive(Receiver receiver) = 0;
};

} // namespace Kavelo
