#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Runtime/Subscription.h"
#include "UI/Hud/MatchHud.h"
#include "UI/Views/DIComponent.h"

namespace Kavelo {

class Animator;
class Button;
class EmotesBloc;
class EmotesPicker;
class Node;

/// The heads-up display's emote button, which opens the emote drawer. It shows while the display
/// shows a match that has emotes, and looks switched off while the player has emotes off.
class EmotesPickerButton : public DIComponent, public IHudEmotesPickerButton {
public:
    static constexpr const char* ShowKey = "Show";

    struct Parts {
        Kavelo::Button& Button;
        Node& EnabledLook;
        Node& DisabledLook;
        EmotesPicker& Picker;
        Kavelo::Animator& Animator;
    };

    explicit EmotesPickerButton(Parts parts);

    void SetDependencies(EmotesBloc& emotesBloc);

    void LayoutForMatch() override;
    void Hide() override;

    bool IsShowing() const { return _isShowing; }

protected:
    void OnCreated() override;
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Sync();
    void Follow();

    WeakRef<Kavelo::Button> _button;
    WeakRef<Node> _enabledLook;
    WeakRef<Node> _disabledLook;
    WeakRef<EmotesPicker> _picker;
    WeakRef<Kavelo::Animator> _animator;
    EmotesBloc* _emotesBloc = nullptr;
    bool _isShowing = false;
    Subscription _tap;
    Subscription _state;
};

} // namespace Kavelo
