/*
 * Holds the event names, parameter names and some fixed values of analytics as compile-time text.
 * The constants are views of literals, so they cost no allocation and stay valid for the whole
 * run; code that uses one as a JSON key first makes a std::string of it.
 */
#pragma once

#include <string_view>

namespace Kavelo {

/// The names of analytics events and their parameters, as the host's analytics receive them.
namespace AnalyticsKey {
// The text on the right is what leaves the game. A constant can be renamed freely, but a changed
// text reaches the host as a different event.
inline constexpr std::string_view MatchCompletedCasual = "match_completed_casual";
inline constexpr std::string_view MatchCompletedBlitz = "match_completed_blitz";
inline constexpr std::string_view MatchCompletedAI = "match_completed_ai";
inline constexpr std::string_view MatchResignedCasual = "match_resigned_casual";
inline constexpr std::string_view MatchResignedBlitz = "match_resigned_blitz";
inline constexpr std::string_view EmoteDrawerOpened = "emote_drawer_opened";
inline constexpr std::string_view EmoteSent = "emote_sent";
// The constant is plural and its text singular, here and in the next line, so search for the text
// itself when matching reports to code.
inline constexpr std::string_view EmotesEnabled = "emote_enabled";
inline constexpr std::string_view EmotesDisabled = "emote_disabled";
inline constexpr std::string_view EmoteSpamLimit = "emote_spam_limit";
inline constexpr std::string_view EmoteKey = "emote_key";
inline constexpr std::string_view SettingsHaptics = "settings_haptics";
inline constexpr std::string_view SoloGameStart = "solo_game_start";
inline constexpr std::string_view SoloGameContinue = "solo_game_continue";
inline constexpr std::string_view SoloGameComplete = "solo_game_complete";
inline constexpr std::string_view SoloGetMultiplayer = "solo_get_multiplayer";
// Analytics::GetParamsForMatch fills this with the name of the match's class, not with one of the
// three words below.
inline constexpr std::string_view MatchType = "match_type";
inline constexpr std::string_view MatchTypeClassic = "classic";
inline constexpr std::string_view MatchTypeBlitz = "blitz";
inline constexpr std::string_view MatchTypeAI = "ai";
inline constexpr std::string_view MatchVariant = "match_variant";
// Sent as text, not as a number.
inline constexpr std::string_view MatchWinScore = "match_win_score";
// Present only for a match against the computer.
inline constexpr std::string_view MatchDifficulty = "match_difficulty";
// Left out when TrackMatchEvent is given an empty detail.
inline constexpr std::string_view MatchDetail = "match_detail";
inline constexpr std::string_view MatchDetailWin = "win";
inline constexpr std::string_view MatchDetailLoss = "loss";
} // namespace AnalyticsKey

namespace AnalyticsEvent {
inline constexpr std::string_view EmotePlayed = "emote_played";
} // namespace AnalyticsEvent

namespace AnalyticsParam {
inline constexpr std::string_view HapticsEnabled = "haptics_enabled";
inline constexpr std::string_view HapticsFrequency = "haptics_frequency";
/// Where the player opened a link from.
inline constexpr std::string_view BridgeSource = "source";
} // namespace AnalyticsParam

} // namespace Kavelo
