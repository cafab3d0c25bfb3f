#pragma once

#include "Messaging/ITopicMessageBridge.h"
#include "Messaging/RequestReplyHandler.h"

#include <memory>
#include <string>
#include <string_view>

namespace Kavelo {

class IHostChannel;
class MainLoop;
class TopicMessageSerializer;

/// The bridge to the host application. The host delivers its JSON texts to the object of this name,
/// on any thread; nothing of a text is touched before the main thread has it, and texts are handled
/// in the order in which they arrived.
class FlutterTMBridge final : public ITopicMessageBridge {
public:
    static constexpr std::string_view GameObjectName = "FlutterTopicMessageBus";

    FlutterTMBridge(IHostChannel& host, const TopicMessageSerializer& tmSerializer, MainLoop& mainLoop);
    ~FlutterTMBridge() override;

    void Send(const TopicMessage& message) override;
    Task<TopicMessagePtr> RequestReply(const TopicMessage& message) override;
    void SetOnReceive(Receiver receiver) override { _onReceive = std::move(receiver); }

    /// One JSON text from the host; callable from any thread.
    void ReceiveTopicMessage(std::string message);

private:
    void Receive(const std::string& message);

    IHostChannel& _host;
    const TopicMessageSerializer& _tmSerializer;
    MainLoop& _mainLoop;
    std::shared_ptr<RequestReplyHandler> _requestReplyHandler = std::make_shared<RequestReplyHandler>();
    Receiver _onReceive;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Kavelo
