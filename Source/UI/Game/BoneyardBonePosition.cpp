/*
 * Turns a boneyard index into a slot position using GameLayout's metrics, so GameLayout::Setup
 * must have run first.
 */
#include "UI/Game/BoneyardBonePosition.h"

#include "Tools/Constants/GameConstants.h"
#include "UI/Game/GameLayout.h"

namespace Kavelo {

Vec2 BoneyardBonePosition::PositionForBoneAtIndex(int index)
{
    if (index < 0 || index >= GameConstants::BoneyardCount)
        return {0, 0};
    constexpr int rowLength = GameConstants::BoneyardCount / 2;
    float width = GameLayout::ScaledBoneWidth(GameLayout::BoneViewScale::Boneyard);
    float spacing = GameLayout::BoneyardBoneViewSpacing;
    // With rows of seven, index 8 is column 1 of the lower row: 51.84 - 409.5 + 118.68 gives x =
    // -238.98, and y is 103.68 - 183.5 - 3 = -82.82.
    float x =
        width * 0.5f + GameLayout::BoneyardBoneViewStartX + (width + spacing) * float(index % rowLength);
    float y = index < rowLength ? 3 * width + GameLayout::BoneyardBoneViewStartY + spacing
                                : width + GameLayout::BoneyardBoneViewStartY - 3;
    return {x, y};
}

} // namespace Kavelo
