/*
 * Drives the pages of the solo menu through bools and one trigger on a shared animator. Picking a
 * variant stores it and sets the options bool; the clip's event then calls OnShowGameOptions,
 * which has the options page read that variant back. The animator, the buttons and the options
 * page are weak references, so a missing one only skips its own step.
 */
#include "Solo/UI/SoloMainMenu.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Widgets/Button.h"
#include "Services/Audio/AudioHaptics.h"
#include "Services/Settings/GameSettings.h"
#include "Services/Settings/SoloGameSettings.h"
#include "Solo/SoloLinker.h"
#include "Solo/UI/SoloGameOptionsMenu.h"

namespace Kavelo {

SoloMainMenu::SoloMainMenu(Parts parts)
    : _animator(parts.Animator), _privacyPolicyButton(parts.PrivacyPolicyButton),
      _supportButton(parts.SupportButton)
{
    // The handler reads the menu through a reference that goes null with it: the animator may outlive it.
    parts.Animator.SetEventHandler(ShowGameOptionsEvent, [menu = WeakRef<SoloMainMenu>(this)] {
        if (menu)
            menu->OnShowGameOptions();
    });
}

void SoloMainMenu::SetOptionsMenu(SoloGameOptionsMenu& optionsMenu)
{
    // Handed over after construction, because the options page itself needs a main menu to be
    // built.
    _optionsMenu = optionsMenu;
}

void SoloMainMenu::SetDependencies(GameSettings& gameSettings, SoloGameSettings& soloGameSettings)
{
    _gameSettings = &gameSettings;
    _soloGameSettings = &soloGameSettings;
    OnDependenciesSet();
}

void SoloMainMenu::Init()
{
    ApplyStoredSettings();
    if (auto privacy = _privacyPolicyButton.Get())
        _buttonListeners +=
            privacy->Clicked.Subscribe([] { SoloLinker::OpenAddress(SoloLinker::PrivacyPolicyUrl()); });
    if (auto support = _supportButton.Get())
        _buttonListeners +=
            support->Clicked.Subscribe([] { SoloLinker::OpenAddress(SoloLinker::SupportMailUrl()); });
}

void SoloMainMenu::ApplyStoredSettings()
{
    if (_gameSettings)
        _gameSettings->InitSoloSettings();
}

void SoloMainMenu::OpenGameOptions(MatchVariant variant)
{
    // Stored before the animator is told, since the options page reads the variant back: after a
    // tap on Draw it has to find Draw and not the previous choice.
    if (_soloGameSettings)
        _soloGameSettings->SetGameMode(variant);
    if (auto animator = _animator.Get())
        animator->SetBool(GameOptionsKey, true);
    AudioHaptics::PlayAudio("switch_007");
}

void SoloMainMenu::OnShowGameOptions()
{
    if (auto options = _optionsMenu.Get())
        options->OnShowGameOptions();
}

void SoloMainMenu::ToggleSettings(bool open)
{
    if (auto animator = _animator.Get())
        animator->SetBool(SettingsKey, open);
    AudioHaptics::PlayAudio(open ? "special-click-sound-6" : "special-click-sound-6-low");
    if (!open)
        ApplyStoredSettings();
}

void SoloMainMenu::ToggleRulesModal(bool open)
{
    if (auto animator = _animator.Get())
        animator->SetBool(IsRulesOpenKey, open);
    AudioHaptics::PlayAudio(open ? "maximize_008" : "minimize_008");
}

void SoloMainMenu::CloseOtherMenus()
{
    // The bools are written directly and not through the toggles, which would play their closing
    // sounds and apply the stored settings again.
    if (auto animator = _animator.Get()) {
        animator->SetBool(GameOptionsKey, false);
        animator->SetBool(SettingsKey, false);
        animator->SetBool(IsRulesOpenKey, false);
    }
}

void SoloMainMenu::ResetMainMenu()
{
    // The page bools are cleared before the trigger fires, so none is still set when the animator
    // goes to its first page.
    CloseOtherMenus();
    if (auto animator = _animator.Get())
        animator->SetTrigger(DefaultKey);
}

} // namespace Kavelo
