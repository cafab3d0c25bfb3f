/*
 * Numbers the game's sound and haptic cues and describes the enum to Boost, so that its names can
 * be read at compile time.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Kavelo {

/// Every sound and haptic cue of the game. The numbers are fixed, gaps included: the cue library is
/// keyed by them.
enum class AudioHapticKey {
    // Stands for no cue and is the default key of an AudioHapticEntry; the standard library has no
    // entry for it.
    None = 0,
    BoneToBoard = 1,
    BoneToHand = 2,
    BoneUp = 3,
    BoneLift = 4,
    HandDealt = 6,
    Locked = 7,
    Pass = 8,
    RoundWon = 9,
    // The number is not the score: Score5 is 10 and Score10 is 11.
    Score5 = 10,
    Score10 = 11,
    Score15 = 12,
    Score20 = 13,
    Score25 = 14,
    Score30 = 15,
    Score35 = 16,
    ScoreOpponent = 17,
    Wash = 18,
    BoneToBoardOpponent = 19,
    BoneToHandOpponent = 20,
    CountdownLow = 40,
    CountdownHigh = 41,
    Chime1 = 42,
    Chime2 = 43,
    Chime3 = 44,
    LossFanfare = 45,
    SlowMo = 46,
    SwishHigh = 47,
    SwishLow = 48,
    Thud = 49,
    VictoryFanfare = 50,
    YourTurn = 51,
    Shimmer = 52,
    EmotesDisabled = 80,
    EmotePickerOpen = 81,
    EmotePickerClose = 82,
    EmoteRateLimit = 83,
    EmoteReceive = 84,
    EmoteSend = 85,
    EmotesEnabled = 86,
    ChatBadge = 100,
};
// The list repeats the enum by hand. A new key must be added here too: one left out still compiles
// but is absent from the described names.
BOOST_DESCRIBE_ENUM(AudioHapticKey, None, BoneToBoard, BoneToHand, BoneUp, BoneLift, HandDealt, Locked, Pass,
    RoundWon, Score5, Score10, Score15, Score20, Score25, Score30, Score35, ScoreOpponent, Wash,
    BoneToBoardOpponent, BoneToHandOpponent, CountdownLow, CountdownHigh, Chime1, Chime2, Chime3, LossFanfare,
    SlowMo, SwishHigh, SwishLow, Thud, VictoryFanfare, YourTurn, Shimmer, EmotesDisabled, EmotePickerOpen,
    EmotePickerClose, EmoteRateLimit, EmoteReceive, EmoteSend, EmotesEnabled, ChatBadge)

} // namespace Kavelo
