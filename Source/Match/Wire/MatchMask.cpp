/*
 * Packs four match settings into one integer and takes them apart again. Each encoder returns its
 * code already shifted to its own four bits, so GetMask only has to OR the parts together; the
 * decoders shift a field down, cut it to four bits and look the code up. Both directions keep
 * their own table, so a new code has to be added to both.
 */
#include "Match/Wire/MatchMask.h"

#include "Runtime/Errors.h"

#include <string>

namespace Kavelo::MatchMask {

namespace {

// Marked noreturn because the default branches of the encoders end with this call and return no
// value after it.
[[noreturn]] void OutOfRange(const char* parameter, int value, const char* operation)
{
    throw ArgumentOutOfRangeException(parameter,
        "Specified argument was out of the range of valid values. Actual value was " + std::to_string(value) +
            ". MatchMask." + operation);
}

} // namespace

std::int32_t GetMask(
    MatchType matchType, MatchVariant variant, MatchWinScoreLevel winScoreLevel, OpponentType opponentType)
{
    // Blitz, Draw and Low give 32 | 2 | 256 = 290, or 0x122; the opponent type adds its code from
    // bit 12 up.
    return FromMatchType(matchType) | FromVariant(variant) | FromWinScoreLevel(winScoreLevel) |
        FromOpponentType(opponentType);
}

std::int32_t FromMatchType(MatchType matchType)
{
    switch (matchType) {
    case MatchType::Casual:
        return 1 << 4;
    case MatchType::Blitz:
        return 2 << 4;
    case MatchType::AI:
        // These codes are plain numbers, not single bits: 3 has the bits of Casual and Blitz
        // together, so the field must be compared as a whole.
        return 3 << 4;
    default:
        OutOfRange("matchType", static_cast<int>(matchType), "FromMatchType");
    }
}

std::int32_t FromVariant(MatchVariant variant)
{
    switch (variant) {
    case MatchVariant::Fives:
        return 1;
    case MatchVariant::Draw:
        return 2;
    case MatchVariant::Block:
        return 4;
    default:
        OutOfRange("variant", static_cast<int>(variant), "FromVariant");
    }
}

std::int32_t FromWinScoreLevel(MatchWinScoreLevel winScoreLevel)
{
    switch (winScoreLevel) {
    case MatchWinScoreLevel::None:
        return 0;
    case MatchWinScoreLevel::Low:
        return 1 << 8;
    case MatchWinScoreLevel::Medium:
        return 2 << 8;
    case MatchWinScoreLevel::High:
        return 4 << 8;
    case MatchWinScoreLevel::Blitz:
        return 8 << 8;
    default:
        OutOfRange("winScoreLevel", static_cast<int>(winScoreLevel), "FromWinScoreLevel");
    }
}

std::int32_t FromOpponentType(OpponentType opponentType)
{
    switch (opponentType) {
    case OpponentType::Unknown:
    case OpponentType::Challenge:
    case OpponentType::Random:
        // The enumerators' own numbers enter the mask here, so renumbering them changes what is
        // sent. GetOpponentType expects 1 for Challenge and 2 for Random.
        return static_cast<std::int32_t>(opponentType) << 12;
    default:
        OutOfRange("opponentType", static_cast<int>(opponentType), "FromOpponentType");
    }
}

MatchVariant GetVariant(std::int32_t mask)
{
    switch (mask & 0xF) {
    case 2:
        return MatchVariant::Draw;
    case 4:
        return MatchVariant::Block;
    default:
        // Fives has the code 1, but 0 and mixed codes such as 3 end here too.
        return MatchVariant::Fives;
    }
}

MatchType GetMatchType(std::int32_t mask)
{
    // For 0x122 the shift gives 0x12 and the cut leaves 2, which is Blitz.
    switch ((mask >> 4) & 0xF) {
    case 3:
        return MatchType::AI;
    case 2:
        return MatchType::Blitz;
    default:
        return MatchType::Casual;
    }
}

MatchWinScoreLevel GetWinScoreLevel(std::int32_t mask)
{
    switch ((mask >> 8) & 0xF) {
    case 0:
        return MatchWinScoreLevel::None;
    case 1:
        return MatchWinScoreLevel::Low;
    case 4:
        return MatchWinScoreLevel::High;
    case 8:
        return MatchWinScoreLevel::Blitz;
    default:
        // Medium is written as 2; a mixed code such as 3 also lands here.
        return MatchWinScoreLevel::Medium;
    }
}

OpponentType GetOpponentType(std::int32_t mask)
{
    switch ((mask >> 12) & 0xF) {
    case 1:
        return OpponentType::Challenge;
    case 2:
        return OpponentType::Random;
    default:
        return OpponentType::Unknown;
    }
}

bool GetIsMuted(std::int32_t mask)
{
    return ((mask >> 16) & 1) != 0;
}

} // namespace Kavelo::MatchMask
