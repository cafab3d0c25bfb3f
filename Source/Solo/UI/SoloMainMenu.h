#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Models/MatchEnums.h"
#include "Runtime/Subscription.h"
#include "UI/Views/DIComponent.h"

namespace Kavelo {

class Animator;
class Button;
class GameSettings;
class SoloGameOptionsMenu;
class SoloGameSettings;

/// The solo edition's main menu: the three variants, the rules and the settings, and the pages that
/// they open. Its animator shows one page at a time; the rules open over the main page.
class SoloMainMenu final : public DIComponent {
public:
    static constexpr const char* DefaultKey = "Default";
    static constexpr const char* GameOptionsKey = "GameOptions";
    static constexpr const char* SettingsKey = "Settings";
    static constexpr const char* IsRulesOpenKey = "IsRulesOpen";
    /// The event of the clip that opens the options page.
    static constexpr const char* ShowGameOptionsEvent = "ShowGameOptions";

    /// What the scene built: the menu's animator and the two link buttons, which the scene only shows
    /// when their addresses are real.
    struct Parts {
        Kavelo::Animator& Animator;
        Button* PrivacyPolicyButton = nullptr;
        Button* SupportButton = nullptr;
    };

    explicit SoloMainMenu(Parts parts);

    /// The options page, which the menu fills in when it opens.
    void SetOptionsMenu(SoloGameOptionsMenu& optionsMenu);
    void SetDependencies(GameSettings& gameSettings, SoloGameSettings& soloGameSettings);

    void OnFivesClicked() { OpenGameOptions(MatchVariant::Fives); }
    void OnDrawClicked() { OpenGameOptions(MatchVariant::Draw); }
    void OnBlockClicked() { OpenGameOptions(MatchVariant::Block); }
    /// Raised by the clip that opens the options page.
    void OnShowGameOptions();
    /// Closing the settings starts the menu afresh, so that the new pips and haptics take effect for
    /// the next game.
    void ToggleSettings(bool open);
    void ToggleRulesModal(bool open);
    void CloseOtherMenus();
    void ShowMainMenu() { CloseOtherMenus(); }
    /// Back to the first page at once, as after a game starts or ends.
    void ResetMainMenu();

    Kavelo::Animator* Animator() const { return _animator.Get(); }

protected:
    void Init() override;

private:
    void OpenGameOptions(MatchVariant variant);
    /// Applies the stored solo settings, as each start of the menu does.
    void ApplyStoredSettings();

    WeakRef<Kavelo::Animator> _animator;
    WeakRef<Button> _privacyPolicyButton;
    WeakRef<Button> _supportButton;
    WeakRef<SoloGameOptionsMenu> _optionsMenu;
    GameSettings* _gameSettings = nullptr;
    SoloGameSettings* _soloGameSettings = nullptr;
    Disposables _buttonListeners;
};

} // namespace Kavelo
