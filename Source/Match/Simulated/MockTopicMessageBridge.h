#pragma once

#include "Messaging/ITopicMessageBridge.h"
#include "Messaging/RequestReplyHandler.h"
#include "Messaging/TopicMessage.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kavelo {

/// A host that answers requests from a script instead of the platform's servers: each request is
/// answered, after a delay in game time, by the first responder whose "topic:key" patterns match it,
/// or by its own echo when none does. One-way messages reach nobody.
class MockTopicMessageBridge final : public ITopicMessageBridge {
public:
    using OnSendHandler = std::function<void(const TopicMessage&)>;
    using Responder = std::function<TopicMessage(const TopicMessage& request)>;

    struct RequestReplyResponder {
        int Count = 0;
        Responder Func;
    };

    explicit MockTopicMessageBridge(float responseDelayInSeconds = 0, OnSendHandler onSendHandler = nullptr);

    /// Keeps a responder already registered under the same topic and key, with a console error.
    void AddRequestReplyResponder(const std::string& topic, const std::string& key, Responder func);
    void ReplaceRequestReplyResponder(const std::string& topic, const std::string& key, Responder func);
    void RemoveRequestReplyHandler(const std::string& topic, const std::string& key);
    void RemoveAllRequestReplyHandlers() { _requestReplyResponders.clear(); }
    /// How often the responder has answered; an ArgumentException when there is none.
    int GetCount(const std::string& topic, const std::string& key) const;

    void Send(const TopicMessage& message) override;
    Task<TopicMessagePtr> RequestReply(const TopicMessage& message) override;
    /// Stored, never called: the script pushes nothing by itself.
    void SetOnReceive(Receiver receiver) override { _onReceive = std::move(receiver); }

    /// Requests still waiting for their reply.
    size_t PendingCount() const { return _requestReplyHandler->PendingCount(); }

private:
    using Entry = std::pair<std::string, RequestReplyResponder>;
    Entry* Find(const std::string& topicKey);
    static Task<> ResolveAfter(
        std::weak_ptr<RequestReplyHandler> requests, Seconds delay, TopicMessagePtr reply);

    float _responseDelayInSeconds;
    OnSendHandler _onSendHandler;
    std::shared_ptr<RequestReplyHandler> _requestReplyHandler = std::make_shared<RequestReplyHandler>();
    /// In the order of registration, which decides between overlapping patterns.
    std::vector<Entry> _requestReplyResponders;
    Receiver _onReceive;
    TaskScope _replies;
};

} // namespace Kavelo
