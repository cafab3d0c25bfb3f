#pragma once

#include <chrono>

namespace Kavelo::Timing {

using namespace std::chrono_literals;

inline constexpr std::chrono::milliseconds NetworkTimeout = 9s;
inline constexpr std::chrono::milliseconds AvatarPrecacheTimeout = 5s;
inline constexpr std::chrono::milliseconds CasualMatchPolling = 20s;
inline constexpr std::chrono::milliseconds BlitzMatchPolling = 10s;
inline constexpr std::chrono::milliseconds FastMatchPolling = 3s;
inline constexpr std::chrono::milliseconds RefetchFromBackgroundDelay = 1s;
inline constexpr std::chrono::milliseconds LoadMatchTimeout = 3s;
inline constexpr std::chrono::milliseconds SwitchMatchCushion = 200ms;
inline constexpr std::chrono::milliseconds DefaultBlitzTurnTime = 45s;
/// Whole seconds left below which the blitz bar warns and the countdown starts.
inline constexpr int BlitzTimerWarningPeriod = 10;
/// Whole seconds left at or below which the countdown turns urgent.
inline constexpr int BlitzTimerUrgentWarningPeriod = 5;
inline constexpr std::chrono::milliseconds BlitzTimerGracePeriod = 5s;
inline constexpr std::chrono::milliseconds BlitzTimerFillPadding = 1s;
inline constexpr std::chrono::milliseconds ShowWaitingForOpponentDelay = 2s;
inline constexpr std::chrono::milliseconds ButtonRefractoryPeriod = 1s;
inline constexpr int SecondsPerBlitzEmoteToken = 10;
inline constexpr int MaxBlitzEmoteTokens = 3;

} // namespace Kavelo::Timing
