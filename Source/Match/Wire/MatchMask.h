#pragma once

#include "Models/MatchEnums.h"

#include <cstdint>

namespace Kavelo::MatchMask {

// The packed "mask" of a match record, counted from the least significant bit: 0-3 the variant, 4-7 the
// kind of match, 8-11 the win-score level as a one-hot code, 12-15 the opponent type, 16 muted.
// The module never sets the muted bit: only the server knows whom the player muted.

/// The mask of a match the module sends. MatchType None and values outside the enumerations are
/// ArgumentOutOfRangeExceptions.
std::int32_t GetMask(
    MatchType matchType, MatchVariant variant, MatchWinScoreLevel winScoreLevel, OpponentType opponentType);

std::int32_t FromMatchType(MatchType matchType);
std::int32_t FromVariant(MatchVariant variant);
std::int32_t FromWinScoreLevel(MatchWinScoreLevel winScoreLevel);
std::int32_t FromOpponentType(OpponentType opponentType);

// Decoding never fails: a code the table does not know reads as the most common value.
MatchVariant GetVariant(std::int32_t mask);
MatchType GetMatchType(std::int32_t mask);
MatchWinScoreLevel GetWinScoreLevel(std::int32_t mask);
OpponentType GetOpponentType(std::int32_t mask);
bool GetIsMuted(std::int32_t mask);

} // namespace Kavelo::MatchMask
