#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <string_view>

namespace Kavelo {

// The values travel as numbers and never change.

enum class MatchVariant { Fives = 0, Draw = 1, Block = 2 };
BOOST_DESCRIBE_ENUM(MatchVariant, Fives, Draw, Block)

/// None stands for no match at all.
enum class MatchType { AI = 0, Casual = 1, Blitz = 2, None = 3 };
BOOST_DESCRIBE_ENUM(MatchType, AI, Casual, Blitz, None)

enum class MatchWinScoreLevel { None = 0, Low = 1, Medium = 2, High = 3, Blitz = 4 };
BOOST_DESCRIBE_ENUM(MatchWinScoreLevel, None, Low, Medium, High, Blitz)

enum class AIMatchDifficulty { One = 0, Two = 1, Three = 2, Four = 3 };
BOOST_DESCRIBE_ENUM(AIMatchDifficulty, One, Two, Three, Four)

enum class MultiplayerMatchStatus {
    Matching = 0,
    Open = 1,
    Ended = 2,
    Declined = 3,
    TimeExpired = 5,
    Starting = 6,
    Muted = 7,
    Quit = 8,
    AdminClosed = 9,
    Cancelled = 10,
    Loading = 14,
    Error = -99,
};
BOOST_DESCRIBE_ENUM(MultiplayerMatchStatus, Matching, Open, Ended, Declined, TimeExpired, Starting, Muted,
    Quit, AdminClosed, Cancelled, Loading, Error)

/// QuitOn: the opponent resigned; TimeExpiredOn: the opponent let the clock run out.
enum class PlayerInMatchStatus {
    InProgress = 0,
    Quit = 1,
    Won = 2,
    Lost = 3,
    Tied = 4,
    TimeExpired = 5,
    Declined = 6,
    DeclinedOn = 7,
    Blocked = 8,
    QuitOn = 9,
    TimeExpiredOn = 10,
    Loading = 14,
};
BOOST_DESCRIBE_ENUM(PlayerInMatchStatus, InProgress, Quit, Won, Lost, Tied, TimeExpired, Declined, DeclinedOn,
    Blocked, QuitOn, TimeExpiredOn, Loading)

enum class OpponentType { Unknown = 0, Challenge = 1, Random = 2 };
BOOST_DESCRIBE_ENUM(OpponentType, Unknown, Challenge, Random)

enum class OnlineStatus { Offline = 0, Online = 1, InMatch = 2 };
BOOST_DESCRIBE_ENUM(OnlineStatus, Offline, Online, InMatch)

/// Bits of an account's access mask.
enum class PlayerAccessLevel {
    Denied = 0,
    Granted = 1,
    Warning = 2,
    Restricted24 = 3,
    Restricted72 = 4,
    Unfetched = 8,
    CheckMask = 15,
};
BOOST_DESCRIBE_ENUM(
    PlayerAccessLevel, Denied, Granted, Warning, Restricted24, Restricted72, Unfetched, CheckMask)

/// The name of an enumeration value as texts print it; a value without a name prints as its number.
template <typename E>
std::string_view EnumName(E value)
{
    return boost::describe::enum_to_string(value, "");
}

namespace AIMatchDifficultyExt {
/// "Novice", "Apprentice", "Pro", "Dominologist"; "" for any other value.
std::string_view Name(AIMatchDifficulty difficulty);
} // namespace AIMatchDifficultyExt

namespace MultiplayerMatchStatusExt {
/// Still being played or about to be.
bool IsActive(MultiplayerMatchStatus status);
/// Finished one way or another; Muted and Error are neither active nor over.
bool IsOver(MultiplayerMatchStatus status);
bool IsQuitOrExpired(MultiplayerMatchStatus status);
} // namespace MultiplayerMatchStatusExt

namespace PlayerInMatchStatusExt {
/// Won outright, or the opponent resigned or let the clock run out.
bool IsWin(PlayerInMatchStatus status);
} // namespace PlayerInMatchStatusExt

} // namespace Kavelo
