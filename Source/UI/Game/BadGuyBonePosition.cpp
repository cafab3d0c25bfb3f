/*
 * Computes positions in the opponent's hand from a bone's index, the number of bones and the
 * hand's size. All three placements share GetXPosition and differ in height alone.
 */
#include "UI/Game/BadGuyBonePosition.h"

#include "Tools/Constants/GameConstants.h"
#include "UI/Game/GameLayout.h"

namespace Kavelo {

namespace {

constexpr int RowLength = GameConstants::HandSize;

// Indexes past the third row stay in row 2, where index 21 gets the same place as 14.
int RowOf(int index)
{
    return index < RowLength ? 0 : index < 2 * RowLength ? 1 : 2;
}

} // namespace

float BadGuyBonePosition::GetXPosition(int index, int count, Vec2 handSize)
{
    float spacing = GameLayout::BadGuyDeckXSpacing;
    if (count < RowLength) {
        if (count == 1 || index >= count)
            return 0;
        // Three bones lie at minus one spacing, 0 and plus one spacing.
        return spacing * float(index) - spacing * 0.5f * float(count - 1);
    }
    // Each further row starts a little to the right, so that the rows behind stay visible.
    float rowShift = 20.0f * float(RowOf(index));
    // Index 0 lies half a spacing plus 10 from the hand's left edge.
    return rowShift + spacing * float(index % RowLength + 1) - (spacing * 0.5f - 10) - handSize.x * 0.5f;
}

Vec2 BadGuyBonePosition::PositionInHand(int index, int count, Vec2 handSize)
{
    return {GetXPosition(index, count, handSize), 15.0f + 20.0f * float(RowOf(index))};
}

Vec2 BadGuyBonePosition::PositionForAnimatingToHand(int index, int count, Vec2 handSize)
{
    return {GetXPosition(index, count, handSize), -handSize.y};
}

Vec2 BadGuyBonePosition::PositionForAnimatingOutOfHand(int index, int count, Vec2 handSize)
{
    static constexpr float rowLift[] = {25, 12, 0};
    return {GetXPosition(index, count, handSize), rowLift[RowOf(index)] + handSize.y * 0.3f};
}

} // namespace Kavelo
