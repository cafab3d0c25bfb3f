/*
 * Loads the stored variant, win score and difficulty into fields, draws the page from them and
 * writes each changed choice back under that variant. OnShowGameOptions has to run before the
 * clicks, because they compare with, and store under, the fields that it fills.
 */
#include "Solo/UI/SoloGameOptionsMenu.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Label.h"
#include "Models/MatchWinScore.h"
#include "Services/Audio/AudioHaptics.h"
#include "Services/Settings/SoloGameSettings.h"
#include "Solo/SoloGameManager.h"
#include "Solo/UI/ContinueGameModal.h"
#include "Solo/UI/SoloMainMenu.h"

namespace Kavelo {

SoloGameOptionsMenu::SoloGameOptionsMenu(const Parts& parts)
    : _mainMenu(parts.MainMenu), _continueModal(parts.ContinueModal), _title(parts.Title)
{
    // The order of the parts matters: LayoutButtons pairs them by index with WinScoreLevels and
    // Difficulties, so index 0 has to be Low here and One in the loop below.
    for (size_t i = 0; i < _winScoreTexts.size(); ++i) {
        _winScoreTexts[i] = parts.WinScoreTexts[i];
        _winScoreChoices[i] = parts.WinScoreChoices[i];
    }
    for (size_t i = 0; i < _difficultyChoices.size(); ++i)
        _difficultyChoices[i] = parts.DifficultyChoices[i];
}

void SoloGameOptionsMenu::SetDependencies(
    SoloGameManager& soloGameManager, SoloGameSettings& soloGameSettings)
{
    _soloGameManager = &soloGameManager;
    _soloGameSettings = &soloGameSettings;
    OnDependenciesSet();
}

std::string SoloGameOptionsMenu::TitleFor(MatchVariant variant)
{
    switch (variant) {
    case MatchVariant::Fives:
        return "Fives Options";
    case MatchVariant::Draw:
        return "Draw Options";
    case MatchVariant::Block:
        return "Block Options";
    }
    return "Game Options";
}

void SoloGameOptionsMenu::OnShowGameOptions()
{
    if (!_soloGameSettings)
        return;
    // With no variant stored, Fives is taken. This read comes first because the win score and the
    // difficulty are looked up by variant.
    _variant = _soloGameSettings->GetMatchVariant().Select(
        [] { return MatchVariant::Fives; }, [](MatchVariant stored) { return stored; });
    _winScoreLevel = _soloGameSettings->GetWinScore(_variant);
    _difficulty = _soloGameSettings->GetDifficulty(_variant);
    if (auto title = _title.Get())
        title->SetText(TitleFor(_variant));
    LayoutButtons();
    // The offer comes after the layout, so the page under the modal is already filled.
    if (auto continueModal = _continueModal.Get())
        continueModal->CheckShowContinueGameModal();
}

void SoloGameOptionsMenu::LayoutButtons()
{
    for (size_t i = 0; i < WinScoreLevels.size(); ++i) {
        // The points behind a level depend on the variant, so the texts are rewritten on each
        // layout.
        _winScoreTexts[i].SetText(
            std::to_string(MatchWinScore::Get(MatchType::AI, _variant, WinScoreLevels[i])));
        // Unchosen levels are written too, which clears the earlier mark: going from Low to High
        // writes false, false, true.
        if (auto choice = _winScoreChoices[i].Get())
            choice->SetBool(SelectedKey, WinScoreLevels[i] == _winScoreLevel);
    }
    for (size_t i = 0; i < Difficulties.size(); ++i)
        if (auto choice = _difficultyChoices[i].Get())
            choice->SetBool(SelectedKey, Difficulties[i] == _difficulty);
}

void SoloGameOptionsMenu::OnWinScoreClicked(MatchWinScoreLevel level)
{
    // A tap on the level already chosen stores nothing and makes no sound.
    if (level == _winScoreLevel)
        return;
    _winScoreLevel = level;
    if (_soloGameSettings)
        _soloGameSettings->SetWinScore(_variant, level);
    LayoutButtons();
    AudioHaptics::PlayAudio("switch-button");
}

void SoloGameOptionsMenu::OnDifficultyClicked(AIMatchDifficulty difficulty)
{
    if (difficulty == _difficulty)
        return;
    _difficulty = difficulty;
    if (_soloGameSettings)
        _soloGameSettings->SetDifficulty(_variant, difficulty);
    LayoutButtons();
    AudioHaptics::PlayAudio("switch-button");
}

void SoloGameOptionsMenu::OnStartGameClicked()
{
    // No choices are passed here; the clicks have already stored them.
    if (_soloGameManager)
        _soloGameManager->StartGame();
    if (auto mainMenu = _mainMenu.Get())
        mainMenu->ResetMainMenu();
}

void SoloGameOptionsMenu::OnBackButtonClicked()
{
    if (auto mainMenu = _mainMenu.Get())
        mainMenu->CloseOtherMenus();
    AudioHaptics::PlayAudio("special-click-sound-6-low");
}

} // namespace Kavelo
