#include "Messaging/FlutterTMBridge.h"

#include "Messaging/IHostChannel.h"
#include "Messaging/TopicMessage.h"
#include "Messaging/TopicMessageSerializer.h"
#include "Runtime/MainLoop.h"
#include "Tools/Diagnostics/Remote.h"

namespace Kavelo {

namespace {
Task<TopicMessagePtr> FailedReply(std::string error)
{
    throw Exception(std::move(error));
    co_return nullptr;
}
} // namespace

FlutterTMBridge::FlutterTMBridge(
    IHostChannel& host, const TopicMessageSerializer& tmSerializer, MainLoop& mainLoop)
    : _host(host), _tmSerializer(tmSerializer), _mainLoop(mainLoop)
{
}

FlutterTMBridge::~FlutterTMBridge()
{
    _alive.reset();
}

void FlutterTMBridge::Send(const TopicMessage& message)
{
    auto json = _tmSerializer.ToJson(message);
    json.Switch([&] { Remote::Log(*this, "Send", "json is null " + message.TopicKeyPair()); },
        [&](const std::string& text) { _host.SendToHost(text); });
}

Task<TopicMessagePtr> FlutterTMBridge::RequestReply(const TopicMessage& message)
{
    auto [request, reply] = _requestReplyHandler->RegisterRequest(message);
    auto json = _tmSerializer.ToJson(request);
    if (json.IsNothing()) {
        Remote::Log(*this, "RequestReply", "json is null " + request.TopicKeyPair());
        _requestReplyHandler->Discard(request.RequestId());
        return FailedReply("Json is null");
    }
    _host.SendToHost(json.ValueUnsafe());
    return RequestReplyHandler::AwaitReply(_requestReplyHandler, request.RequestId(), std::move(reply));
}

void FlutterTMBridge::ReceiveTopicMessage(std::string message)
{
    _mainLoop.Post([alive = std::weak_ptr<bool>(_alive), this, message = std::move(message)] {
        if (!alive.expired())
            Receive(message);
    });
}

void FlutterTMBridge::Receive(const std::string& message)
{
    Remote::LastIncomingRawTM = message;
    auto parsed = _tmSerializer.FromJson(message);
    if (parsed.IsNothing()) {
        Remote::Log(*this, "ReceiveTopicMessage", "TM is null: " + message);
        return;
    }
    const auto& tm = parsed.ValueUnsafe();
    if (_requestReplyHandler->ResolveReply(tm))
        return;
    if (_onReceive)
        _onReceive(tm);
}

} // namespace Kavelo
