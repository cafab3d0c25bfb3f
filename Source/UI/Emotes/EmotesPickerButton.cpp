/*
 * Keeps the emote button in step with two things: whether the display is laid out for a match and
 * what the emote state says. LayoutForMatch, Hide and state changes feed these in, and Sync turns
 * them into the animator flag and one of two looks. The tap stays subscribed until the component
 * is destroyed, the state only while it is enabled and inited.
 */
#include "UI/Emotes/EmotesPickerButton.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Services/Emotes/EmotesBloc.h"
#include "UI/Emotes/EmotesPicker.h"

namespace Kavelo {

EmotesPickerButton::EmotesPickerButton(Parts parts)
    : _button(parts.Button), _enabledLook(parts.EnabledLook), _disabledLook(parts.DisabledLook),
      _picker(parts.Picker), _animator(parts.Animator)
{
}

void EmotesPickerButton::OnCreated()
{
    if (auto button = _button.Get())
        _tap = button->Clicked.Subscribe([this] {
            if (auto picker = _picker.Get())
                picker->ShowEmoteDrawer();
        });
}

void EmotesPickerButton::SetDependencies(EmotesBloc& emotesBloc)
{
    _emotesBloc = &emotesBloc;
    OnDependenciesSet();
}

void EmotesPickerButton::Init()
{
    if (IsActiveAndEnabled())
        Follow();
}

void EmotesPickerButton::OnEnable()
{
    if (IsInited())
        Follow();
}

void EmotesPickerButton::OnDisable()
{
    _state.Dispose();
}

void EmotesPickerButton::OnDestroy()
{
    _state.Dispose();
    _tap.Dispose();
}

void EmotesPickerButton::Follow()
{
    _state = _emotesBloc->OnStateChanges().Subscribe([this](const EmotesBloc::StatePtr&) { Sync(); });
}

void EmotesPickerButton::LayoutForMatch()
{
    _isShowing = true;
    Sync();
}

void EmotesPickerButton::Hide()
{
    _isShowing = false;
    if (auto animator = _animator.Get())
        animator->SetBool(ShowKey, false);
}

void EmotesPickerButton::Sync()
{
    // LayoutForMatch may call this before the dependencies are set; the button then stays hidden.
    const bool available = _emotesBloc && _emotesBloc->EmotesAvailable();
    // Without emotes the button counts as switched on, so exactly one look is chosen in each case.
    const bool switchedOff = available && !_emotesBloc->EmotesEnabled();
    if (auto animator = _animator.Get())
        animator->SetBool(ShowKey, _isShowing && available);
    if (auto look = _enabledLook.Get())
        look->SetActive(!switchedOff);
    if (auto look = _disabledLook.Get())
        look->SetActive(switchedOff);
}

} // namespace Kavelo
