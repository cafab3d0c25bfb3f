#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Runtime/Event.h"
#include "Runtime/Subscription.h"
#include "Services/Emotes/EmotesBloc.h"
#include "UI/Views/DIComponent.h"

#include <string>
#include <vector>

namespace Kavelo {

class Animator;
class EmoteButton;
class EmotesService;
class JuiceBoxModal;
struct EmoteLibrary;

/// The emote drawer of a blitz match. It opens from the heads-up display's emote button or at the
/// host's command; tapping an emote sends it and closes the drawer, one emote to an opening. It also
/// lets the player switch emotes off for this match, and tells them when emotes are off or when they
/// send too fast.
class EmotesPicker : public DIComponent {
public:
    static constexpr const char* DrawerOpenKey = "DrawerOpen";
    static constexpr const char* MutedKey = "Muted";
    static constexpr const char* CanMuteKey = "CanMute";
    static constexpr const char* DisabledMessage = "Enable emotes to send.";
    static constexpr const char* RateLimitedMessage = "Please wait before sending more emotes.";

    struct Parts {
        Kavelo::Animator& Animator;
        /// In the order in which the library's emotes fill them.
        std::vector<EmoteButton*> ImageEmoteButtons;
        std::vector<EmoteButton*> TextEmoteButtons;
        /// Where the drawer's notes show.
        JuiceBoxModal& JuiceBox;
    };

    explicit EmotesPicker(Parts parts);

    void SetDependencies(EmotesBloc& emotesBloc, EmotesService& emotesService);

    /// Fills the buttons from the library in order; a button beyond the library's emotes is hidden.
    void SetEmotes(const EmoteLibrary& library);
    /// Opens the drawer while the match has emotes.
    void ShowEmoteDrawer();
    /// Closes the drawer; only a close by the player's hand is heard.
    void HideEmoteDrawer(bool manualClose);
    void SetIsShowing(bool value);
    /// The drawer's mute control: switches emotes off or on for this match, where the match allows it.
    void ToggleDisabledLocally();
    /// An emote button's tap.
    void SendEmote(const std::string& emoteKey);
    /// The emote service refused an emote for lack of tokens.
    void OnRateLimited();

    bool IsShowing() const { return _isShowing; }
    bool CanTapEmote() const { return _canTapEmote; }

    /// The drawer opened (true) or closed (false).
    Event<bool> OnShowingChanged;

protected:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnEmotesBlocChanged(const EmotesBloc::StatePtr& state);
    void ShowMessage(const char* message);
    void Listen();
    void StopListening();

    WeakRef<Kavelo::Animator> _animator;
    std::vector<WeakRef<EmoteButton>> _imageEmoteButtons;
    std::vector<WeakRef<EmoteButton>> _textEmoteButtons;
    WeakRef<JuiceBoxModal> _juiceBox;
    EmotesBloc* _emotesBloc = nullptr;
    EmotesService* _emotesService = nullptr;
    bool _isShowing = false;
    bool _canTapEmote = true;
    Subscription _state;
    Subscription _rateLimited;
};

} // namespace Kavelo
