#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"
#include "Runtime/Subscription.h"

#include <functional>
#include <string>

namespace Kavelo {

class Button;
class Node;
class EmoteView;
class Label;
struct EmoteEntry;

/// One button of the emote drawer: a picture of an image emote, or the words of a text emote. A tap
/// hands the emote's key to the drawer.
class EmoteButton : public Component {
public:
    using Click = std::function<void(const std::string& emoteKey)>;

    struct Parts {
        Kavelo::Button& Button;
        /// The words of a text emote; null for a button that shows a picture.
        Label* Text = nullptr;
        /// Where the picture of an image emote goes; the button's own node when null.
        Node* GraphicParent = nullptr;
    };

    explicit EmoteButton(Parts parts);

    /// Puts a copy of the emote's view on the button as its picture.
    void SetImageEmoteButton(Click click, const EmoteEntry& emote);
    /// Writes the emote's words on the button.
    void SetTextEmoteButton(Click click, const EmoteEntry& emote);
    void SetEmoteButton(Click click, const EmoteEntry& emote);
    /// The tap: the drawer hears the key.
    void ShowEmote();
    /// Hides the button, for which the library has no emote.
    void Disable();

    const std::string& EmoteKey() const { return _emoteKey; }
    bool IsImageEmote() const { return _isImageEmote; }
    EmoteView* ImageEmote() const { return _emoteView.Get(); }

protected:
    void OnCreated() override;
    void OnEnable() override;
    void OnDestroy() override { _tap.Dispose(); }

private:
    WeakRef<Kavelo::Button> _button;
    WeakRef<Label> _text;
    WeakRef<Node> _graphicParent;
    WeakRef<EmoteView> _emoteView;
    Click _click;
    std::string _emoteKey;
    bool _isImageEmote = false;
    Subscription _tap;
};

} // namespace Kavelo
