#pragma once

#include "Game/GameData.h"
#include "Match/Wire/TopicMessageMultiplayerMatch.h"

#include <span>
#include <string>
#include <string_view>

namespace Kavelo::SampleMatches {

// Sample records for running the match layer without a host: a casual match between the local user
// and one opponent, with a turn of rule events that keeps every bone in exactly one place.

inline constexpr std::string_view LocalUserUuid = "local_user_uuid";
inline constexpr std::string_view OpponentUuid = "opponent_uuid";

/// The deal of the bones in the order given: the first seven to the local player, the next seven to
/// the opponent, the rest to the boneyard; the local player to move.
GameData DealtGame(std::string_view matchUuid, std::span<const Bone> bones);
/// The deal of the set in its own order.
GameData DealtGame(std::string_view matchUuid);

/// A turn of the given number of events that the local user wrote: the deal, then bones played
/// from alternate hands onto the board and, every third event, a draw from the boneyard; the step
/// rises by one with each event.
MatchData SampleTurn(std::string_view matchUuid, int eventCount);

/// An open casual Fives match to Medium against a random opponent, the local player to move, with
/// the sample turn when eventCount is above 0.
TopicMessageMultiplayerMatch CasualMatch(std::string_view matchUuid, int eventCount);

} // namespace Kavelo::SampleMatches
