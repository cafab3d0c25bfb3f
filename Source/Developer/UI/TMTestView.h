#pragma once

#include "Engine/Drawing/Color.h"
#include "Engine/Scene/WeakRef.h"
#include "Runtime/Task.h"
#include "UI/Views/DIComponent.h"

namespace Kavelo {

class ITopicMessageBus;
class Label;
class TextField;
class Toggle;
class TopicMessage;
class TopicMessageSerializer;

/// Sends any message to the host, one way or as a request, and shows the reply or the failure.
class TMTestView final : public DIComponent {
public:
    static constexpr Color ReplyColor {1, 1, 1, 1};
    static constexpr Color FailureColor {1, 0.5f, 0.5f, 1};

    struct Parts {
        TextField& TopicInput;
        TextField& KeyInput;
        Toggle& AckToggle;
        /// A JSON object.
        TextField& DataInput;
        Label& ReplyText;
    };

    explicit TMTestView(const Parts& parts);

    void SetDependencies(ITopicMessageBus& tmb, TopicMessageSerializer& tmSerializer);

    void SendTM();
    /// Runs on its own; the reply or the failure shows when it comes.
    void RequestReply();

private:
    /// Topic and key upper-cased; a data text that is not a JSON object is an error.
    TopicMessage BuildMessage() const;
    static Task<> Request(TMTestView* view);
    void ShowReply(const std::string& text, Color color);

    WeakRef<TextField> _topicInput;
    WeakRef<TextField> _keyInput;
    WeakRef<Toggle> _ackToggle;
    WeakRef<TextField> _dataInput;
    WeakRef<Label> _replyText;
    ITopicMessageBus* _tmb = nullptr;
    TopicMessageSerializer* _tmSerializer = nullptr;
    TaskScope _tasks;
};

} // namespace Kavelo
