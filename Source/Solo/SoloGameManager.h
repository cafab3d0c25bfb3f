#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Match/Wire/TopicMessageAIMatch.h"
#include "Models/AIMatch.h"
#include "Tools/Functional/Option.h"
#include "Tools/NotificationCenter/NotificationCenter.h"

#include <memory>
#include <string_view>

namespace Kavelo {

class IAnalytics;
class LocalUser;
class MatchLoaderBloc;
class SoloGameSettings;
class SoloMainMenu;
class SoloSavedGameManager;

/// Starts, continues, rematches and leaves the solo edition's games against the computer, by telling
/// the match loader. A new match is built from the player's stored choices for the variant picked last.
class SoloGameManager {
public:
    SoloGameManager(MatchLoaderBloc& matchLoaderBloc, LocalUser& localUser, SoloMainMenu& soloMainMenu,
        SoloSavedGameManager& soloSavedGameManager, IAnalytics& analytics,
        SoloGameSettings& soloGameSettings);
    ~SoloGameManager();
    SoloGameManager(const SoloGameManager&) = delete;
    SoloGameManager& operator=(const SoloGameManager&) = delete;

    /// A fresh match of the stored variant, at the stored win score and difficulty of that variant.
    std::shared_ptr<const AIMatch> GetAIMatch() const;

    /// Loads a new match: the options page's start, and the rematch from the game menu.
    void StartGame();
    /// Replaces the loaded match with a new one: the game-over modal's rematch.
    void Rematch();
    /// Loads the saved game and brings the main menu back to its first page; nothing happens when
    /// there is no saved game that can be played on.
    void ContinueGame();
    /// Unloads the match and brings the main menu back to its first page.
    void ExitGame();

    /// The saved game when it can be played on: stored, readable, and not already over. A game that
    /// cannot be played on counts as no saved game at all.
    Option<TopicMessageAIMatchRef> ContinuableGame() const;
    bool HasContinuableGame() const { return ContinuableGame().IsSomething(); }

private:
    TopicMessageAIMatchRef NewMatch(std::shared_ptr<const AIMatch>& match) const;
    void OnGameOver(const Notification& note);

    MatchLoaderBloc& _matchLoaderBloc;
    LocalUser& _localUser;
    WeakRef<SoloMainMenu> _soloMainMenu;
    SoloSavedGameManager& _soloSavedGameManager;
    IAnalytics& _analytics;
    SoloGameSettings& _soloGameSettings;
};

} // namespace Kavelo
