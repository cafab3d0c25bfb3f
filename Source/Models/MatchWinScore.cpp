/*
 * Looks up the target score in two fixed tables, one row per variant, chosen by match type and
 * then read by level.
 */
#include "Models/MatchWinScore.h"

namespace Kavelo {

int MatchWinScore::Get(MatchType type, MatchVariant variant, MatchWinScoreLevel level)
{
    struct Row {
        MatchVariant Variant;
        // Other serves the levels None and Blitz, and values outside the enumeration.
        int Low, Medium, High, Other;
    };
    // Casual and computer matches pick a length; a blitz match's length depends on its variant alone.
    static constexpr Row chosen[] = {
        {MatchVariant::Fives, 100, 150, 250, 100},
        {MatchVariant::Draw, 80, 120, 200, 100},
        {MatchVariant::Block, 50, 100, 150, 100},
    };
    // The columns of a row are equal, so the level has no effect: Draw gives 50 at Low and at High
    // alike.
    static constexpr Row blitz[] = {
        {MatchVariant::Fives, 100, 100, 100, 100},
        {MatchVariant::Draw, 50, 50, 50, 50},
        {MatchVariant::Block, 30, 30, 30, 30},
    };
    const Row* rows = nullptr;
    if (type == MatchType::AI || type == MatchType::Casual)
        rows = chosen;
    else if (type == MatchType::Blitz)
        rows = blitz;
    else
        return 100;
    // Rows are found by their variant, not by position. A casual Draw match at Medium skips the
    // Fives row and returns 120; at None it returns 100. The bound must match the number of rows
    // in both tables.
    for (int index = 0; index < 3; ++index) {
        const Row& row = rows[index];
        if (row.Variant != variant)
            continue;
        switch (level) {
        case MatchWinScoreLevel::Low:
            return row.Low;
        case MatchWinScoreLevel::Medium:
            return row.Medium;
        case MatchWinScoreLevel::High:
            return row.High;
        default:
            return row.Other;
        }
    }
    return 100;
}

} // namespace Kavelo
