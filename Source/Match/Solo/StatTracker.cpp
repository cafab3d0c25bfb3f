/*
 * Counts app openings, finished games and wins in memory and writes all three counts to the
 * preferences as one JSON text after a change. Construction loads the stored counts, adds this
 * opening and then starts listening for game-over notifications, which drive the other two counts.
 * Exceptions from parsing or writing end up on the console.
 */
#include "Match/Solo/StatTracker.h"

#include "Game/GameData.h"
#include "Runtime/Console.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"

namespace Kavelo {

StatTracker::StatTracker(IPreferences& preferences) : _preferences(preferences)
{
    Load();
    ++_stats.AppOpenedCount;
    Store();
    NotificationCenter::Instance().AddListener(
        OnNotificationDelegate::Of<&StatTracker::OnGameOver>(this), NotificationType::GameOver);
}

StatTracker::~StatTracker()
{
    // The delegate is bound to this object, so it has to be taken out before the object goes.
    NotificationCenter::Instance().RemoveListener(
        OnNotificationDelegate::Of<&StatTracker::OnGameOver>(this), NotificationType::GameOver);
}

void StatTracker::OnGameOver(const Notification& note)
{
    ++_stats.GamesPlayedCount;
    Store();
    // The game's own final state decides: the current match is brought up to date only after the game
    // over has been announced.
    const auto* final = note.UserInfoAs<GameData>();
    // A tie is no win, and a notification without game data adds none either; the game itself is
    // already counted and stored by then.
    if (final && final->GoodGuy.Score > final->BadGuy.Score) {
        ++_stats.GamesWonCount;
        Store();
    }
}

void StatTracker::Load()
{
    _stats = {};
    const auto text = _preferences.GetString(PlayerStatsKey);
    if (!text)
        return;
    try {
        const auto json = ParseJson(*text);
        // Filled aside and assigned last, so a value of the wrong kind that throws halfway leaves
        // zeros rather than a mix of old and new counts.
        Kavelo::Stats stored;
        stored.AppOpenedCount = json.value("AppOpenedCount", 0);
        stored.GamesPlayedCount = json.value("GamesPlayedCount", 0);
        stored.GamesWonCount = json.value("GamesWonCount", 0);
        _stats = stored;
    } catch (const std::exception& error) {
        Console::Error(std::string("StatTracker: ") + error.what());
    }
}

void StatTracker::Store()
{
    try {
        Json json = Json::object();
        json["AppOpenedCount"] = _stats.AppOpenedCount;
        json["GamesPlayedCount"] = _stats.GamesPlayedCount;
        json["GamesWonCount"] = _stats.GamesWonCount;
        _preferences.SetString(PlayerStatsKey, ToJsonText(json));
    } catch (const std::exception& error) {
        Console::Error(std::string("StatTracker: ") + error.what());
    }
}

} // namespace Kavelo
