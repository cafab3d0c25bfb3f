#pragma once

#include "Tools/NotificationCenter/NotificationType.h"

#include <string>
#include <string_view>

namespace Kavelo::GameEventType {

// The four-letter keys of recorded rule events, as every device writes them.
inline constexpr std::string_view LayoutGame = "LGNN";
inline constexpr std::string_view HandDealt = "HDNN";
inline constexpr std::string_view GoodGuyWonRound = "GWNN";
inline constexpr std::string_view BadGuyWonRound = "BGNN";
inline constexpr std::string_view NewTurn = "NTNN";
inline constexpr std::string_view GameOver = "GONN";
inline constexpr std::string_view GoodGuyPlayedBone = "GPNN";
inline constexpr std::string_view BadGuyPlayedBone = "BPNN";
inline constexpr std::string_view GoodGuyDrewFromBoneyard = "GDNN";
/// A face-down draw is recorded like a face-up one, and replays face up.
inline constexpr std::string_view GoodGuyDrewFromBoneyardDontFlip = "GDNN";
inline constexpr std::string_view BadGuyDrewFromBoneyard = "BDNN";
inline constexpr std::string_view GoodGuyPassed = "GANN";
inline constexpr std::string_view BadGuyPassed = "BANN";
inline constexpr std::string_view PlayAgain = "PANN";
inline constexpr std::string_view LockedAndGoodGuyScored = "GLNN";
inline constexpr std::string_view LockedAndBadGuyScored = "BLNN";
inline constexpr std::string_view GoodGuyScored = "GSNN";
inline constexpr std::string_view BadGuyScored = "BSNN";

/// The key as the other player records it; a play-again seen by the other player is a plain layout,
/// and an unknown key stays as it is.
std::string SwapPlayerKey(std::string_view key);
/// The notification a key replays as; an unknown key lays the game out.
NotificationType NotificationFromKey(std::string_view code);
/// The key a notification is recorded with; anything unrecorded lays the game out.
std::string KeyFromNotification(NotificationType notif);

} // namespace Kavelo::GameEventType
