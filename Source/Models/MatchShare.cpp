/*
 * Turns a finished match into a sentence written from the local player's side. Guards drop missing
 * and unfinished matches first; then a computer match, or a multiplayer match that ended normally,
 * is told by its scores, and other endings by the local player's status.
 */
#include "Models/MatchShare.h"

#include "Models/MatchExtensions.h"
#include "Tools/Diagnostics/Remote.h"

#include <fmt/format.h>

namespace Kavelo {

namespace {

std::string CompletedGameText(const Match& match, const std::string& opponentName)
{
    const int playerScore = MatchExtensions::GetPlayerScore(match);
    const int opponentScore = MatchExtensions::GetOpponentScore(match);
    // A tie reads as a loss.
    return fmt::format("I just {0} {1} {2}-{3} in Kavelo!", playerScore > opponentScore ? "beat" : "lost to",
        opponentName, playerScore, opponentScore);
}

} // namespace

std::optional<std::string> MatchShare::GetShareMessage(const MatchRef& match)
{
    if (!match) {
        Remote::Log("MatchShare", "Match is null", LogSeverity::Error, "");
        return std::nullopt;
    }
    // Must follow the null check, as it dereferences the match.
    if (!MatchExtensions::IsMatchOver(*match)) {
        Remote::Log("MatchShare", "Sharing match not over", LogSeverity::Warning, match->ToString());
        return std::nullopt;
    }
    if (const auto* ai = dynamic_cast<const AIMatch*>(match.get()))
        return CompletedGameText(*ai, "the " + MatchExtensions::DifficultyName(*ai) + " AI");
    const auto* multiplayer = dynamic_cast<const MultiplayerMatch*>(match.get());
    if (!multiplayer)
        return std::nullopt;
    // Taken from GetOpponentName so that a muted opponent's username stays out of the shared text.
    const std::string name = MatchExtensions::GetOpponentName(*multiplayer);
    // Only Ended is told by scores. After a resignation or an expired clock the scores need not
    // show who won, so the player status decides below.
    if (multiplayer->Status() == MultiplayerMatchStatus::Ended)
        return CompletedGameText(*multiplayer, name);
    switch (multiplayer->LocalPlayer()->Status()) {
    case PlayerInMatchStatus::Quit:
        return "I resigned a game with " + name + ".";
    case PlayerInMatchStatus::TimeExpired:
        return "I let a game expire with " + name + ".";
    case PlayerInMatchStatus::QuitOn:
        return name + " resigned a game with me.";
    case PlayerInMatchStatus::TimeExpiredOn:
        return name + " let a game expire with me.";
    // Endings such as a declined match have no sentence.
    default:
        return std::nullopt;
    }
}

} // namespace Kavelo
