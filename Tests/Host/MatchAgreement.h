#pragma once

#include "Host/MatchServer.h"
#include "Runtime/JsonFull.h"

#include <optional>
#include <string>
#include <vector>

namespace Kavelo::Hosting {

/// What differs between the two resting screens of a match (ann's, then bob's), and between each
/// screen and the server's record of it: the boards, the hands' sizes, the scores under both names,
/// and each table against the record's latest state as its player sees it. Nothing when all three
/// agree.
std::optional<std::string> Disagreement(const Json& ann, const Json& bob, const Json& record);

/// Whether a table holds a game: between games, and while one loads, there is nothing to compare.
bool HoldsAGame(const Json& scene);

/// What breaks the chain of the turns the server took, in order ("SET", "MOVE", "COMPLETE" with
/// the sender and the turn record): within an open turn each publish must repeat every event of the
/// one before it, and a new turn must start from the state and the step where the last one ended. Nothing
/// when each accepted event is there once and none is missing.
std::optional<std::string> BrokenChain(const std::vector<TakenTurn>& taken);

} // namespace Kavelo::Hosting
