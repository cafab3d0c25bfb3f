#pragma once

#include "Models/Match.h"

#include <optional>
#include <string>

namespace Kavelo::MatchShare {

/// What the local player may share about a finished match; nothing, with a warning, for an absent or
/// unfinished match, and nothing for a multiplayer ending with nothing to tell.
std::optional<std::string> GetShareMessage(const MatchRef& match);

} // namespace Kavelo::MatchShare
