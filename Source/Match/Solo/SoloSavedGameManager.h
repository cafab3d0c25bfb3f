#pragma once

#include "Match/Wire/TopicMessageAIMatch.h"
#include "Runtime/Preferences.h"
#include "Tools/Functional/Option.h"

#include <string>

namespace Kavelo {

/// The one solo game in progress, kept in the stored preferences so that it can be continued after a
/// restart. Every instance works on the same stored value.
class SoloSavedGameManager {
public:
    static constexpr const char* SavedGameKey = "SoloSavedGame";

    explicit SoloSavedGameManager(IPreferences& preferences) : _preferences(preferences) { }

    void SaveGame(const TopicMessageAIMatch& match);
    bool HasSavedGame() const { return _preferences.HasKey(SavedGameKey); }
    /// Nothing without a saved game, or when the stored text cannot be read, which goes to the console.
    Option<TopicMessageAIMatchRef> LoadGame() const;
    /// The stored text; "" without a saved game.
    std::string GetSavedGame() const;
    void DeleteSavedGame() { _preferences.DeleteKey(SavedGameKey); }

private:
    IPreferences& _preferences;
};

} // namespace Kavelo
