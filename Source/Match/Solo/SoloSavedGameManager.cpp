/*
 * Keeps one solo match as JSON text under a single preferences key, so each save replaces the
 * last.
 */
#include "Match/Solo/SoloSavedGameManager.h"

#include "Runtime/Console.h"
#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"

namespace Kavelo {

void SoloSavedGameManager::SaveGame(const TopicMessageAIMatch& match)
{
    _preferences.SetString(SavedGameKey, ToJsonText(match.ToJson()));
}

// Returns the stored text unchecked; an empty string can also mean that nothing was saved.
std::string SoloSavedGameManager::GetSavedGame() const
{
    return _preferences.GetString(SavedGameKey).value_or("");
}

Option<TopicMessageAIMatchRef> SoloSavedGameManager::LoadGame() const
{
    const auto text = _preferences.GetString(SavedGameKey);
    if (!text)
        return Nothing::Default;
    try {
        const auto json = ParseJson(*text);
        // Text such as "[]" parses but is no match; throwing here sends it to the same handler as
        // broken JSON, which reports it and yields nothing.
        if (!json.is_object())
            throw FormatException("The saved game is not a match");
        return std::make_shared<const TopicMessageAIMatch>(TopicMessageAIMatch::FromJson(json));
    } catch (const std::exception& error) {
        Console::Error(std::string("SoloSavedGameManager: ") + error.what());
        return Nothing::Default;
    }
}

} // namespace Kavelo
