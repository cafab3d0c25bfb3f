/*
 * Names the computer levels and sorts match and player statuses into the groups that the match
 * queries ask about.
 */
#include "Models/MatchEnums.h"

namespace Kavelo {

std::string_view AIMatchDifficultyExt::Name(AIMatchDifficulty difficulty)
{
    switch (difficulty) {
    case AIMatchDifficulty::One:
        return "Novice";
    case AIMatchDifficulty::Two:
        return "Apprentice";
    case AIMatchDifficulty::Three:
        return "Pro";
    case AIMatchDifficulty::Four:
        return "Dominologist";
    }
    // Reached only by a number cast to the enumeration that matches none of the four levels.
    return "";
}

bool MultiplayerMatchStatusExt::IsActive(MultiplayerMatchStatus status)
{
    using enum MultiplayerMatchStatus;
    // MatchExtensions::IsMatchOver negates this list, so a status added to the enumeration counts
    // as over there until it is added here.
    return status == Matching || status == Open || status == Starting || status == Loading;
}

bool MultiplayerMatchStatusExt::IsOver(MultiplayerMatchStatus status)
{
    using enum MultiplayerMatchStatus;
    return status == Ended || status == Declined || status == TimeExpired || status == Quit ||
        status == AdminClosed || status == Cancelled;
}

bool MultiplayerMatchStatusExt::IsQuitOrExpired(MultiplayerMatchStatus status)
{
    return status == MultiplayerMatchStatus::TimeExpired || status == MultiplayerMatchStatus::Quit;
}

bool PlayerInMatchStatusExt::IsWin(PlayerInMatchStatus status)
{
    using enum PlayerInMatchStatus;
    // A declined match is no win for either side: DeclinedOn is left out, and so is Tied.
    return status == Won || status == QuitOn || status == TimeExpiredOn;
}

} // namespace Kavelo
