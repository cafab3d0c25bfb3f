/*
 * Finds a bone's view by its key and tweens it to the selected boneyard position and scale,
 * measured under the player's hand. A callback at the end of the sequence completes the animation;
 * without the view or the hand it completes at once.
 */
#include "UI/Animations/DrawBoneWithoutFlipAnimation.h"

#include "Engine/Scene/Node.h"
#include "Runtime/Console.h"
#include "UI/Animations/BoneTweens.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/GameLayout.h"
#include "UI/Game/PlayersHand.h"
#include "UI/Views/GameViewRefs.h"

namespace Kavelo {

DrawBoneWithoutFlipAnimation::~DrawBoneWithoutFlipAnimation()
{
    // The sequence's callback captures this and must not run after destruction.
    if (_tween)
        _tween->Kill();
}

void DrawBoneWithoutFlipAnimation::Run(GameViewRefs& refs)
{
    BoneViews* views = refs.BoneViews();
    PlayersHand* hand = refs.PlayerHand();
    BoneView* view = nullptr;
    if (views)
        for (const auto& [key, candidate] : *views)
            if (key == _boneKey)
                view = candidate;
    if (!view || !hand) {
        Complete();
        return;
    }
    view->SetSortingLayer("DraggedBone");
    view->SetDepth(0);
    // Touch stays off after completion, as this class never turns it back on.
    view->SetTouchEnabled(false);
    view->UpdateToParentPosition(hand->BonesParent(), false);

    _tween = SequenceOn(view->Owner());
    _tween->Append(TweenBonePosition(*view, refs.SelectedBoneyardBonePosition(), LiftTime, Ease::InOutCubic));
    _tween->Join(TweenBoneScale(*view, GameLayout::BoneViewScale::Selected, LiftTime, Ease::InOutCubic));
    // Layer and depth are set again in case they changed during the lift.
    _tween->AppendCallback([this, view] {
        view->SetSortingLayer("DraggedBone");
        view->SetDepth(0);
        Complete();
    });
    _tween->Play();
}

void DrawBoneWithoutFlipAnimation::OnCancel()
{
    if (_tween)
        _tween->Kill();
    _tween.reset();
}

void DrawBoneWithoutFlipAnimation::OnComplete()
{
    Console::Log("Complete");
}

} // namespace Kavelo
