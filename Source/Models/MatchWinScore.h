#pragma once

#include "Models/MatchEnums.h"

namespace Kavelo::MatchWinScore {

/// The points a side needs to win a match of this kind, variant and level.
int Get(MatchType type, MatchVariant variant, MatchWinScoreLevel level);

} // namespace Kavelo::MatchWinScore
