/*
 * Plays the host's side of request and reply in memory. A request is registered first, then
 * answered at once by the first matching responder; only the delivery of that answer waits for the
 * delay. Delivery and the waiting caller meet in the shared request handler, which pairs them by
 * request id. Responders are tried in list order, so a broad pattern added early hides a narrower
 * one added later.
 */
#include "Match/Simulated/MockTopicMessageBridge.h"

#include "Runtime/Console.h"
#include "Runtime/Errors.h"

#include <algorithm>

namespace Kavelo {

MockTopicMessageBridge::MockTopicMessageBridge(float responseDelayInSeconds, OnSendHandler onSendHandler)
    : _responseDelayInSeconds(responseDelayInSeconds), _onSendHandler(std::move(onSendHandler))
{
}

// Compares the registered text exactly, not as a pattern. The pointer holds only until the list
// next changes.
MockTopicMessageBridge::Entry* MockTopicMessageBridge::Find(const std::string& topicKey)
{
    auto found = std::find_if(_requestReplyResponders.begin(), _requestReplyResponders.end(),
        [&](const Entry& entry) { return entry.first == topicKey; });
    return found == _requestReplyResponders.end() ? nullptr : &*found;
}

void MockTopicMessageBridge::AddRequestReplyResponder(
    const std::string& topic, const std::string& key, Responder func)
{
    const auto topicKey = topic + ":" + key;
    if (Find(topicKey)) {
        Console::Error("MockMessageBridge already contains a handler for " + topicKey);
        return;
    }
    _requestReplyResponders.emplace_back(topicKey, RequestReplyResponder {0, std::move(func)});
}

void MockTopicMessageBridge::ReplaceRequestReplyResponder(
    const std::string& topic, const std::string& key, Responder func)
{
    const auto topicKey = topic + ":" + key;
    // Replacing in place keeps the responder's rank among overlapping patterns and starts its
    // count again at 0; a new one goes last.
    if (Entry* entry = Find(topicKey))
        entry->second = RequestReplyResponder {0, std::move(func)};
    else
        _requestReplyResponders.emplace_back(topicKey, RequestReplyResponder {0, std::move(func)});
}

void MockTopicMessageBridge::RemoveRequestReplyHandler(const std::string& topic, const std::string& key)
{
    std::erase_if(
        _requestReplyResponders, [&](const Entry& entry) { return entry.first == topic + ":" + key; });
}

int MockTopicMessageBridge::GetCount(const std::string& topic, const std::string& key) const
{
    const auto topicKey = topic + ":" + key;
    for (const auto& [entryKey, responder] : _requestReplyResponders)
        if (entryKey == topicKey)
            return responder.Count;
    throw ArgumentException("no responder for " + topicKey, "key");
}

void MockTopicMessageBridge::Send(const TopicMessage& message)
{
    if (_onSendHandler)
        _onSendHandler(message);
    Console::Log("Message sent: " + message.ToJson());
}

Task<TopicMessagePtr> MockTopicMessageBridge::RequestReply(const TopicMessage& message)
{
    if (_onSendHandler)
        _onSendHandler(message);
    auto [request, reply] = _requestReplyHandler->RegisterRequest(message);

    Responder* answer = nullptr;
    for (auto& [topicKey, responder] : _requestReplyResponders) {
        // The first colon parts topic from key, so "A:B:C" reads as topic "A" and key "B:C"; a
        // topic must not contain a colon itself.
        const auto colon = topicKey.find(':');
        if (message.MatchesTopicKeyPattern(topicKey.substr(0, colon), topicKey.substr(colon + 1))) {
            // Counted before the responder runs, so one that throws is counted too.
            ++responder.Count;
            answer = &responder.Func;
            break;
        }
    }
    // Without a script the request comes back as its own echo, with its own code.
    const TopicMessage answered = answer ? (*answer)(message) : message;
    // The registered request's id is put on the answer here, so a script need not know it.
    auto replyMessage =
        std::make_shared<const TopicMessage>(answered.CopyWith(std::nullopt, request.RequestId()));

    _replies.Start(
        ResolveAfter(_requestReplyHandler, Seconds(_responseDelayInSeconds), std::move(replyMessage)));
    return RequestReplyHandler::AwaitReply(_requestReplyHandler, request.RequestId(), std::move(reply));
}

Task<> MockTopicMessageBridge::ResolveAfter(
    std::weak_ptr<RequestReplyHandler> requests, Seconds delay, TopicMessagePtr reply)
{
    co_await Delay(delay);
    // Only a weak reference is held across the delay: a reply still under way does not keep the
    // handler alive, and lapses if it has gone.
    if (auto handler = requests.lock())
        handler->ResolveReply(reply);
}

} // namespace Kavelo
