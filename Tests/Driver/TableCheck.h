#pragma once

#include "Runtime/Json.h"

#include <optional>
#include <string>

namespace Kavelo::Driving {

/// The game state of the solo game in progress, read from the saved game's text (the stored JSON of
/// the match): the state after its latest recorded event. Nothing when there is no saved game or it
/// records no event.
std::optional<std::string> LatestSavedState(const Json& savedGame);

/// Compares a table at rest with a game state in its compact text form: the bones in the local
/// player's hand, the opponent's hand and on the board must be exactly those of the state, the hand's
/// and the board's face up, the opponent's face down; and no two bones on the board may overlap.
/// What differs, in words; nothing when the table shows the state.
std::optional<std::string> CompareTableWithState(const Json& scene, const std::string& state);

} // namespace Kavelo::Driving
