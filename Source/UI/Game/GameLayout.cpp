/*
 * Computes the dependent table metrics from the measured screen and board, so it must run again
 * whenever those change.
 */
#include "UI/Game/GameLayout.h"

namespace Kavelo {

void GameLayout::Setup()
{
    BoardRect = {BoardCenter.x - BoardSize.x / 2, BoardCenter.y - BoardSize.y / 2, BoardSize.x, BoardSize.y};
    DefaultBonePos = {ScreenSize.x, 0};
    GoodGuyDeckXSpacing = ScaledBoneWidth(BoneViewScale::GoodGuyHand) + 12;
    BadGuyDeckXSpacing = ScaledBoneWidth(BoneViewScale::BadGuyHand) + 9;
    GoodGuyDeckY = 5;
    BoneyardBoneViewSpacing = 15;
    BoneyardBoneViewStartX = -BoneyardWidth / 2 + 45;
    BoneyardBoneViewStartY = -BoneyardHeight / 2 + 100;
    BoneyardRect = {-BoneyardWidth / 2, -BoneyardHeight / 2, BoneyardWidth, BoneyardHeight};
    // The hand's bone width is 144 * 0.9 = 129.6, so the threshold is 129.6 * 1.3 + 5 = 173.48.
    PlayOrReturnToHandThreshold = ScaledBoneWidth(BoneViewScale::GoodGuyHand) * 1.3f + 5;
}

} // namespace Kavelo
