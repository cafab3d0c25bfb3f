/*
 * Binds one drawer button to an emote. The image and text setters dress the button and then meet
 * in SetEmoteButton, which keeps the callback and key and subscribes to the tap; the tap then runs
 * ShowEmote. The picture's view is held weakly, since its node hangs under the graphic parent.
 */
#include "UI/Emotes/EmoteButton.h"

#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "UI/Emotes/EmoteLibrary.h"
#include "UI/Emotes/EmoteView.h"

namespace Kavelo {

EmoteButton::EmoteButton(Parts parts)
    : _button(parts.Button), _text(WeakRef<Label>(parts.Text)),
      _graphicParent(WeakRef<Node>(parts.GraphicParent))
{
}

void EmoteButton::OnCreated()
{
    // Must run before an image is set on a button without a graphic parent, or no picture is made.
    if (!_graphicParent)
        _graphicParent = Owner().Ref();
}

void EmoteButton::SetImageEmoteButton(Click click, const EmoteEntry& emote)
{
    if (auto parent = _graphicParent.Get()) {
        parent->DestroyChildren();
        Node& made = emote.View.Instantiate(*parent);
        if (auto view = made.GetComponent<EmoteView>()) {
            view->Init();
            _emoteView = WeakRef<EmoteView>(view);
        }
    }
    _isImageEmote = true;
    SetEmoteButton(std::move(click), emote);
    // An inactive button skips this; OnEnable makes the same call once it turns active.
    if (auto view = _emoteView.Get(); view && IsActiveAndEnabled())
        view->SetAsButtonGraphic();
}

void EmoteButton::SetTextEmoteButton(Click click, const EmoteEntry& emote)
{
    if (auto text = _text.Get())
        text->SetText(emote.DisplayName);
    SetEmoteButton(std::move(click), emote);
}

void EmoteButton::SetEmoteButton(Click click, const EmoteEntry& emote)
{
    _click = std::move(click);
    _emoteKey = emote.Key;
    if (auto button = _button.Get())
        _tap = button->Clicked.Subscribe([this] { ShowEmote(); });
}

void EmoteButton::ShowEmote()
{
    if (_click)
        _click(_emoteKey);
}

void EmoteButton::Disable()
{
    Owner().SetActive(false);
}

void EmoteButton::OnEnable()
{
    if (auto view = _emoteView.Get(); view && _isImageEmote)
        view->SetAsButtonGraphic();
}

} // namespace Kavelo
