#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Models/MatchEnums.h"
#include "UI/Helpers/MultipleText.h"
#include "UI/Views/DIComponent.h"

#include <array>
#include <string>

namespace Kavelo {

class Animator;
class ContinueGameModal;
class Label;
class SoloGameManager;
class SoloGameSettings;
class SoloMainMenu;

/// The page that picks the win score and the computer's level for the variant chosen in the main
/// menu, and starts the game. It always shows the stored choices of that variant.
class SoloGameOptionsMenu final : public DIComponent {
public:
    /// The bool on each choice's animator that marks it chosen.
    static constexpr const char* SelectedKey = "Selected";
    static constexpr std::array WinScoreLevels = {
        MatchWinScoreLevel::Low, MatchWinScoreLevel::Medium, MatchWinScoreLevel::High};
    static constexpr std::array Difficulties = {
        AIMatchDifficulty::One, AIMatchDifficulty::Two, AIMatchDifficulty::Three, AIMatchDifficulty::Four};

    /// What the scene built: the page's title, the texts and animator of each win-score choice (Low,
    /// Medium, High; plain and chosen) and the animator of each difficulty choice (One to Four).
    struct Parts {
        SoloMainMenu& MainMenu;
        ContinueGameModal& ContinueModal;
        Label& Title;
        std::array<MultipleText, 3> WinScoreTexts;
        std::array<Animator*, 3> WinScoreChoices;
        std::array<Animator*, 4> DifficultyChoices;
    };

    explicit SoloGameOptionsMenu(const Parts& parts);

    void SetDependencies(SoloGameManager& soloGameManager, SoloGameSettings& soloGameSettings);

    /// Reads the stored choices of the variant picked last and lays the page out; offers the saved
    /// game when there is one.
    void OnShowGameOptions();
    void OnWinScoreClicked(MatchWinScoreLevel level);
    void OnDifficultyClicked(AIMatchDifficulty difficulty);
    void OnStartGameClicked();
    void OnBackButtonClicked();

    /// "Fives Options", "Draw Options", "Block Options".
    static std::string TitleFor(MatchVariant variant);

    MatchVariant Variant() const { return _variant; }
    MatchWinScoreLevel WinScoreLevel() const { return _winScoreLevel; }
    AIMatchDifficulty Difficulty() const { return _difficulty; }

private:
    void LayoutButtons();

    WeakRef<SoloMainMenu> _mainMenu;
    WeakRef<ContinueGameModal> _continueModal;
    WeakRef<Label> _title;
    std::array<MultipleText, 3> _winScoreTexts;
    std::array<WeakRef<Animator>, 3> _winScoreChoices;
    std::array<WeakRef<Animator>, 4> _difficultyChoices;
    SoloGameManager* _soloGameManager = nullptr;
    SoloGameSettings* _soloGameSettings = nullptr;
    MatchVariant _variant = MatchVariant::Fives;
    MatchWinScoreLevel _winScoreLevel = MatchWinScoreLevel::Medium;
    AIMatchDifficulty _difficulty = AIMatchDifficulty::Two;
};

} // namespace Kavelo
