/*
 * Runs the emote drawer between its buttons, the match's emote state and the emote service.
 * Listening starts once the component is both inited and enabled, in whichever order that happens.
 * A button's tap comes back through the callback from SetEmotes to SendEmote, which closes the
 * drawer and passes the key to the service. State changes and rate-limit events arrive on
 * subscriptions that last until the component is disabled or destroyed.
 */
#include "UI/Emotes/EmotesPicker.h"

#include "Engine/Animation/Animator.h"
#include "Runtime/Console.h"
#include "Services/Audio/AudioHaptics.h"
#include "Services/Emotes/EmotesService.h"
#include "UI/Emotes/EmoteButton.h"
#include "UI/Emotes/EmoteLibrary.h"
#include "UI/Menus/JuiceBoxModal.h"

namespace Kavelo {

namespace {

std::vector<WeakRef<EmoteButton>> Refs(const std::vector<EmoteButton*>& buttons)
{
    std::vector<WeakRef<EmoteButton>> refs;
    for (auto button : buttons)
        refs.emplace_back(button);
    return refs;
}

} // namespace

EmotesPicker::EmotesPicker(Parts parts)
    : _animator(parts.Animator), _imageEmoteButtons(Refs(parts.ImageEmoteButtons)),
      _textEmoteButtons(Refs(parts.TextEmoteButtons)), _juiceBox(parts.JuiceBox)
{
}

void EmotesPicker::SetDependencies(EmotesBloc& emotesBloc, EmotesService& emotesService)
{
    _emotesBloc = &emotesBloc;
    _emotesService = &emotesService;
    OnDependenciesSet();
}

void EmotesPicker::Init()
{
    if (IsActiveAndEnabled())
        Listen();
}

void EmotesPicker::OnEnable()
{
    if (IsInited())
        Listen();
}

void EmotesPicker::OnDisable()
{
    StopListening();
}

void EmotesPicker::OnDestroy()
{
    StopListening();
}

void EmotesPicker::Listen()
{
    // Dropping the old subscriptions first keeps one of each, even when Init and OnEnable both get
    // here.
    StopListening();
    _state = _emotesBloc->OnStateChanges().Subscribe(
        [this](const EmotesBloc::StatePtr& state) { OnEmotesBlocChanged(state); });
    _rateLimited = EmotesService::OnRateLimited.Subscribe([this] { OnRateLimited(); });
}

void EmotesPicker::StopListening()
{
    _state.Dispose();
    _rateLimited.Dispose();
}

void EmotesPicker::SetEmotes(const EmoteLibrary& library)
{
    // The buttons keep this callback, so it holds the picker weakly and a tap after the picker is
    // gone does nothing.
    auto click = [self = WeakRef<EmotesPicker>(this)](const std::string& key) {
        if (self)
            self->SendEmote(key);
    };
    for (size_t i = 0; i < _imageEmoteButtons.size(); ++i)
        if (auto button = _imageEmoteButtons[i].Get()) {
            // With six buttons and four emotes, buttons 0 to 3 are filled and 4 and 5 are hidden.
            if (i < library.ImageEmotes.size())
                button->SetImageEmoteButton(click, library.ImageEmotes[i]);
            else
                button->Disable();
        }
    for (size_t i = 0; i < _textEmoteButtons.size(); ++i)
        if (auto button = _textEmoteButtons[i].Get()) {
            if (i < library.TextEmotes.size())
                button->SetTextEmoteButton(click, library.TextEmotes[i]);
            else
                button->Disable();
        }
}

void EmotesPicker::ShowEmoteDrawer()
{
    // Emotes that are switched off do not keep the drawer shut; SendEmote answers the tap with a
    // message instead.
    if (!_emotesBloc || !_emotesBloc->EmotesAvailable())
        return;
    _canTapEmote = true;
    if (auto animator = _animator.Get())
        animator->SetBool(DrawerOpenKey, true);
    AudioHaptics::Play(AudioHapticKey::EmotePickerOpen);
    SetIsShowing(true);
}

void EmotesPicker::HideEmoteDrawer(bool manualClose)
{
    if (auto animator = _animator.Get())
        animator->SetBool(DrawerOpenKey, false);
    SetIsShowing(false);
    if (manualClose)
        AudioHaptics::Play(AudioHapticKey::EmotePickerClose);
}

void EmotesPicker::SetIsShowing(bool value)
{
    // Listeners hear changes only: hiding a closed drawer raises nothing.
    if (_isShowing == value)
        return;
    // Stored before the event, so a listener that asks IsShowing gets the new value.
    _isShowing = value;
    OnShowingChanged.Raise(value);
}

void EmotesPicker::OnEmotesBlocChanged(const EmotesBloc::StatePtr& state)
{
    if (state)
        Console::Log(state->ToString());
    if (!_emotesBloc->EmotesAvailable() || !_emotesBloc->EmotesEnabled())
        HideEmoteDrawer(false);
    // A null state or one outside a match gives null here and leaves the animator's mute flags as
    // they were.
    if (const auto* inMatch = dynamic_cast<const EmotesBloc::InEmotesMatch*>(state.get()))
        if (auto animator = _animator.Get()) {
            animator->SetBool(CanMuteKey, inMatch->CanDisableLocally);
            animator->SetBool(MutedKey, !_emotesBloc->EmotesEnabled());
        }
}

void EmotesPicker::ToggleDisabledLocally()
{
    if (!_emotesBloc || !_emotesBloc->EmotesAvailable())
        return;
    const auto inMatch = _emotesBloc->InMatch();
    // Where the match does not allow it, the control does nothing, without a message or sound.
    if (!inMatch || !inMatch->CanDisableLocally)
        return;
    const bool wasDisabled = inMatch->LocallyDisabled;
    _emotesBloc->SetDisabledLocally(!wasDisabled);
    // The cue says what the control did: switched emotes back on, or switched them off.
    AudioHaptics::Play(wasDisabled ? AudioHapticKey::EmotesDisabled : AudioHapticKey::EmotesEnabled);
}

void EmotesPicker::SendEmote(const std::string& emoteKey)
{
    if (!_canTapEmote || !_emotesBloc || !_emotesBloc->EmotesAvailable())
        return;
    // This return comes before the tap is used up, so the player can tap again in the same
    // opening.
    if (!_emotesBloc->EmotesEnabled()) {
        ShowMessage(DisabledMessage);
        return;
    }
    // One emote to an opening: further taps wait for the drawer to open again.
    _canTapEmote = false;
    HideEmoteDrawer(false);
    // The service needs no null check: SetDependencies sets it together with the emote state
    // tested above.
    _emotesService->SendEmote(emoteKey);
}

void EmotesPicker::OnRateLimited()
{
    ShowMessage(RateLimitedMessage);
}

void EmotesPicker::ShowMessage(const char* message)
{
    if (auto juiceBox = _juiceBox.Get())
        juiceBox->Show(message);
    AudioHaptics::Play(AudioHapticKey::EmoteRateLimit);
}

} // namespace Kavelo
