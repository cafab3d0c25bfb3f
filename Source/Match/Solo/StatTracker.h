#pragma once

#include "Runtime/Preferences.h"
#include "Tools/NotificationCenter/NotificationCenter.h"

#include <cstdint>

namespace Kavelo {

/// The device's counts of openings, games played and games won.
struct Stats {
    std::int32_t AppOpenedCount = 0;
    std::int32_t GamesPlayedCount = 0;
    std::int32_t GamesWonCount = 0;
    bool operator==(const Stats&) const = default;
};

/// Keeps the statistics in the stored preferences. Built once per process, at the first game start:
/// it counts that opening, then every game over, and a win when the local player ends ahead.
class StatTracker {
public:
    static constexpr const char* PlayerStatsKey = "PlayerStats";

    explicit StatTracker(IPreferences& preferences);
    ~StatTracker();
    StatTracker(const StatTracker&) = delete;
    StatTracker& operator=(const StatTracker&) = delete;

    const Kavelo::Stats& Stats() const { return _stats; }

private:
    void OnGameOver(const Notification& note);
    void Load();
    void Store();

    IPreferences& _preferences;
    Kavelo::Stats _stats;
};

} // namespace Kavelo
