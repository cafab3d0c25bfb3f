#pragma once

#include "Messaging/TopicMessagePtr.h"
#include "Runtime/Json.h"
#include "Runtime/Observable.h"
#include "Runtime/Task.h"

#include <memory>
#include <string>
#include <string_view>

namespace Kavelo {

class TopicMessage;

/// All traffic between the module and the host: one-way sends, requests that await their reply, and
/// incoming messages by topic and key patterns ("*" matches anything).
class ITopicMessageBus {
public:
    virtual ~ITopicMessageBus() = default;
    virtual void SendMessage(
        std::string_view topic, std::string_view key, std::shared_ptr<const Data> data) = 0;
    virtual void SendMessage(const TopicMessage& message) = 0;
    /// The reply when its status is success; otherwise the failure that its status stands for, or a
    /// TimeoutException when no reply comes within the network time-out of game time.
    virtual Task<TopicMessagePtr> RequestReply(TopicMessage message) = 0;
    /// The messages that arrive from now on, other than replies, whose topic and key match.
    virtual Observable<TopicMessagePtr> IncomingMessages(
        std::string topicPattern, std::string keyPattern) = 0;
    /// Delivers a message to the subscribers as if the host had sent it.
    virtual void MockMessageReceived(TopicMessagePtr message) = 0;
};

} // namespace Kavelo
