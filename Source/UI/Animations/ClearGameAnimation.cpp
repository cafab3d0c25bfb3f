/*
 * Puts the table back to its empty state within one call and starts no tween of its own, so the
 * animation completes before Run returns. Each view is looked up and skipped when it is absent.
 */
#include "UI/Animations/ClearGameAnimation.h"

#include "UI/Animations/BoneTweens.h"
#include "UI/Animations/OverlayViews.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/BoneyardView.h"
#include "UI/Game/PlayersHand.h"
#include "UI/Game/SpinnerHighlight.h"
#include "UI/Views/GameViewRefs.h"

namespace Kavelo {

void ClearGameAnimation::Run(GameViewRefs& refs)
{
    _gameViewRefs = &refs;
    if (auto spinner = refs.SpinnerHighlight())
        spinner->SetNotInGame();
    if (auto boneyard = refs.BoneyardView())
        boneyard->Hide();
    if (auto gameOver = OverlayOf(refs, &TableOverlays::GameOver))
        gameOver->Hide();
    if (auto hand = refs.PlayerHand())
        hand->Reset();
    // The bones need both the view collection and a parent to go back to.
    if (auto views = refs.BoneViews(); views && refs.DefaultBoneParent())
        for (BoneView* view : views->Values())
            ResetBoneView(*view, *refs.DefaultBoneParent());
    Complete();
}

} // namespace Kavelo
