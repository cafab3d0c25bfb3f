/*
 * Links the application to the host bridge: sends go straight to it, while messages it receives
 * are pushed into _subject, from which IncomingMessages gives each subscriber a filtered view.
 * RequestReply takes its answer from the bridge's task instead. The bridge callback captures this,
 * so Dispose must detach it before the bus is gone.
 */
#include "Messaging/TopicMessageBus.h"

#include "Messaging/TopicMessage.h"
#include "Runtime/MainLoop.h"
#include "Tools/Constants/Timing.h"
#include "Tools/Diagnostics/InstanceTracker.h"

namespace Kavelo {

TopicMessageBus::TopicMessageBus(ITopicMessageBridge& messageBus) : _messageBridge(messageBus)
{
    InstanceTracker::Register(*this);
    _messageBridge.SetOnReceive([this](const TopicMessagePtr& message) { _subject.OnNext(message); });
}

TopicMessageBus::~TopicMessageBus()
{
    Dispose();
}

void TopicMessageBus::Dispose()
{
    // The exchange lets an explicit Dispose be followed by the destructor's without deregistering
    // twice.
    if (std::exchange(_disposed, true))
        return;
    _messageBridge.SetOnReceive(nullptr);
    InstanceTracker::Deregister(*this);
}

void TopicMessageBus::SendMessage(
    std::string_view topic, std::string_view key, std::shared_ptr<const Data> data)
{
    SendMessage(TopicMessage(topic, key, 0, 0, {}, {}, {}, false, std::move(data)));
}

void TopicMessageBus::SendMessage(const TopicMessage& message)
{
    _messageBridge.Send(message);
}

Task<TopicMessagePtr> TopicMessageBus::RequestReply(TopicMessage message)
{
    return AwaitSuccess(Timeout(_messageBridge.RequestReply(message), Timing::NetworkTimeout));
}

// Static, so the coroutine frame holds no pointer to the bus; a reply with code 404, for example,
// is thrown to the awaiting caller, not returned.
Task<TopicMessagePtr> TopicMessageBus::AwaitSuccess(Task<TopicMessagePtr> reply)
{
    auto message = co_await reply;
    if (auto failure = message->GetException())
        std::rethrow_exception(failure);
    co_return message;
}

Observable<TopicMessagePtr> TopicMessageBus::IncomingMessages(
    std::string topicPattern, std::string keyPattern)
{
    auto matching = _subject.AsObservable().Where([topicPattern, keyPattern](const TopicMessagePtr& message) {
        // An absent reply id reads as "" and passes; a message that carries one is kept from
        // subscribers.
        return message->ReplyId().empty() && message->MatchesTopicKeyPattern(topicPattern, keyPattern);
    });
    return Observable<TopicMessagePtr>([matching](Observer<TopicMessagePtr> down) {
        auto onNext = std::move(down.OnNext);
        down.OnNext = [onNext](const TopicMessagePtr& message) {
            // Catching here keeps a subscriber's exception from unwinding into _subject.OnNext.
            try {
                if (onNext)
                    onNext(message);
            } catch (...) {
                MainLoop::ReportUnhandled(
                    std::current_exception(), "a subscriber of " + message->TopicKeyPair());
            }
        };
        return matching.Subscribe(std::move(down));
    });
}

void TopicMessageBus::MockMessageReceived(TopicMessagePtr message)
{
    // The filter in IncomingMessages dereferences the message, so null must stop here.
    if (message)
        _subject.OnNext(message);
}

} // namespace Kavelo
