/*
 * Lays its node over the bone at the head of a branch by copying that bone's placement. When no
 * head or view is found, the indicator stays as it was and isn't hidden.
 */
#include "UI/Game/PlayIndicator.h"

#include "Engine/Scene/Node.h"
#include "Game/Board.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViews.h"

namespace Kavelo {

void PlayIndicator::ShowOnBranchSide(BranchSide branch, const Board* board)
{
    if (branch == BranchSide::None || !board)
        return;
    auto head = board->HeadAtBranchSide(branch);
    if (!head)
        return;
    BoneView* view = _boneViews.BoneViewForBone(head->Bone);
    if (!view)
        return;
    Node& indicator = Owner();
    const Node& bone = view->Owner();
    indicator.SetActive(true);
    // Anchored positions are relative to the parent, so this copy fits only while both nodes share
    // one.
    indicator.SetAnchoredPosition(bone.AnchoredPosition());
    indicator.SetRotation(bone.Rotation());
    indicator.SetScale(bone.Scale().x);
}

void PlayIndicator::Hide()
{
    Owner().SetActive(false);
}

} // namespace Kavelo
