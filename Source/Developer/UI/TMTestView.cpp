/*
 * Builds a message from the text fields and sends it, either one way through SendTM or as a
 * request whose reply is awaited. Both paths share BuildMessage, which throws on bad data, and
 * both catch the failure and show its text in the reply label.
 */
#include "Developer/UI/TMTestView.h"

#include "Engine/Graphics/Label.h"
#include "Engine/Widgets/TextField.h"
#include "Engine/Widgets/Toggle.h"
#include "Messaging/ITopicMessageBus.h"
#include "Messaging/TopicMessage.h"
#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"

namespace Kavelo {

namespace {

std::string TextOf(const WeakRef<TextField>& field)
{
    auto live = field.Get();
    return live ? live->Text() : std::string();
}

} // namespace

TMTestView::TMTestView(const Parts& parts)
    : _topicInput(parts.TopicInput), _keyInput(parts.KeyInput), _ackToggle(parts.AckToggle),
      _dataInput(parts.DataInput), _replyText(parts.ReplyText)
{
}

void TMTestView::SetDependencies(ITopicMessageBus& tmb, TopicMessageSerializer& tmSerializer)
{
    _tmb = &tmb;
    _tmSerializer = &tmSerializer;
    OnDependenciesSet();
}

TopicMessage TMTestView::BuildMessage() const
{
    // Parsing comes first, so unusable data throws before a message is made. An array such as [1,
    // 2] parses but is refused by the next check.
    auto data = std::make_shared<Data>(ParseJson(TextOf(_dataInput)));
    if (!data->is_object())
        throw FormatException("The data is not a JSON object");
    auto ack = _ackToggle.Get();
    // A toggle that has gone counts as off.
    return TopicMessage(
        TextOf(_topicInput), TextOf(_keyInput), 0, 0, {}, {}, {}, ack && ack->IsOn(), std::move(data));
}

void TMTestView::SendTM()
{
    if (!_tmb)
        return;
    try {
        _tmb->SendMessage(BuildMessage());
    } catch (const std::exception& failure) {
        ShowReply(failure.what(), FailureColor);
    }
}

void TMTestView::RequestReply()
{
    // Before SetDependencies there is no bus, and the call does nothing.
    if (_tmb)
        _tasks.Start(Request(this));
}

Task<> TMTestView::Request(TMTestView* view)
{
    // The scope that runs this is the view's last member, so the view outlives every wait here.
    try {
        // Built inside the try, so a bad data text is shown like a failed request.
        auto message = view->BuildMessage();
        const auto reply = co_await view->_tmb->RequestReply(std::move(message));
        view->ShowReply(reply->ToJson(), ReplyColor);
    } catch (const std::exception& failure) {
        view->ShowReply(failure.what(), FailureColor);
    }
}

void TMTestView::ShowReply(const std::string& text, Color color)
{
    if (auto reply = _replyText.Get()) {
        reply->SetText(text);
        // The colour is set with each text, so a reply after a failure does not stay in the
        // failure colour.
        reply->SetColor(color);
    }
}

} // namespace Kavelo
