#pragma once

#include "Messaging/ITopicMessageBridge.h"
#include "Messaging/ITopicMessageBus.h"
#include "Runtime/Subject.h"

namespace Kavelo {

/// The message bus of the application, over a bridge to the host.
class TopicMessageBus final : public ITopicMessageBus {
public:
    explicit TopicMessageBus(ITopicMessageBridge& messageBus);
    ~TopicMessageBus() override;
    TopicMessageBus(const TopicMessageBus&) = delete;
    TopicMessageBus& operator=(const TopicMessageBus&) = delete;

    void SendMessage(std::string_view topic, std::string_view key, std::shared_ptr<const Data> data) override;
    void SendMessage(const TopicMessage& message) override;
    Task<TopicMessagePtr> RequestReply(TopicMessage message) override;
    /// A subscriber's error ends its own delivery of that message only: it is written to the console
    /// as unhandled, and the subscription goes on to the next message.
    Observable<TopicMessagePtr> IncomingMessages(std::string topicPattern, std::string keyPattern) override;
    void MockMessageReceived(TopicMessagePtr message) override;

    /// Host messages reach nobody from now on.
    void Dispose();

private:
    static Task<TopicMessagePtr> AwaitSuccess(Task<TopicMessagePtr> reply);

    ITopicMessageBridge& _messageBridge;
    Subject<TopicMessagePtr> _subject;
    bool _disposed = false;
};

} // namespace Kavelo
