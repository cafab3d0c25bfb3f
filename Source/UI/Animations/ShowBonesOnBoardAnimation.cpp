/*
 * Places the bones of a snapshot at their laid-out positions and starts one tween chain for each
 * bone that has a view. The running chains are kept in a list, and a chain takes itself out when
 * it completes. The animation completes when the list is empty, either from the last chain or
 * directly from Run when there was nothing to wait for.
 */
#include "UI/Animations/ShowBonesOnBoardAnimation.h"

#include "Engine/Scene/Node.h"
#include "Game/Board.h"
#include "UI/Animations/BoneTweens.h"
#include "UI/Game/BoardLayout.h"
#include "UI/Game/BoardView.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViews.h"
#include "UI/Views/GameViewRefs.h"

namespace Kavelo {

ShowBonesOnBoardAnimation::~ShowBonesOnBoardAnimation()
{
    // The completion handlers hold a plain pointer to this animation, so the chains must not
    // outlive it.
    KillAll(_tweens);
}

void ShowBonesOnBoardAnimation::Run(GameViewRefs& refs)
{
    _gameViewRefs = &refs;
    BoardView* boardView = refs.BoardView();
    BoneViews* views = refs.BoneViews();
    if (!boardView || !views) {
        Complete();
        return;
    }
    const GameData& gameData = *Snapshot();
    // The layout comes before any PopIn, which reads the LayoutTest position and orientation of
    // the view.
    BoardLayout::LayoutForGameData(gameData, *views, boardView->Center);

    // While this is set, a chain that completes during its own start cannot end the animation
    // before the other bones have been added.
    _starting = true;
    if (!gameData.Board.IsEmpty())
        if (BoneView* view = views->BoneViewForBone(gameData.Board.Spinner))
            PopIn(*view, boardView->BoneParent(), 0);
    for (BranchSide side : BranchSidesInOrder) {
        const Branch& arm = *gameData.Board.BranchOnSide(side);
        // Delays grow outwards along an arm and are the same for all arms: the third bone (j = 2)
        // waits 0.1 + 0.05 * 2 = 0.2 s and is done 0.25 s later.
        for (int j = 0; j < arm.Count(); ++j)
            if (BoneView* view = views->BoneViewForBone(arm[j]))
                PopIn(*view, boardView->BoneParent(), _branchDelay + _perBoneDelay * j);
    }
    _starting = false;
    boardView->ZoomBoardForGameData(gameData, false);
    // Covers an empty board, bones without views and chains that have already completed.
    if (_tweens.empty())
        Complete();
}

void ShowBonesOnBoardAnimation::PopIn(BoneView& view, Node& boardBones, double delay)
{
    if (view.Owner().Parent() != &boardBones)
        view.UpdateToParentPosition(boardBones, true);
    view.SetPosition(view.LayoutTestPosition);
    view.SetOrientation(view.LayoutTestOrientation);
    view.SetFacing(BoneView::FacingMode::FaceUp);
    view.SetSortingLayer("BoneOnBoard");
    view.SetDepth(0);
    view.SetShadow(BoneView::ShadowMode::Default);
    // The start values are set before the view is activated, so the bone does not appear at full
    // size first.
    view.SetScale(_startScaleFactor);
    view.SetPipsColor(_startTint);
    view.SetAlpha(_startAlpha);
    view.Owner().SetActive(true);

    auto chain = SequenceOn(view.Owner());
    chain->AppendInterval(delay);
    chain->Append(TweenBoneScale(view, _midScaleFactor, _firstHalfTweenDuration, Ease::InCubic));
    chain->Join(TweenBonePipsColor(view, _midTint, _firstHalfTweenDuration, Ease::InCubic));
    chain->Join(TweenBoneAlpha(view, _midAlpha, _firstHalfTweenDuration, Ease::InCubic));
    chain->Append(TweenBoneScale(view, 1, _secondHalfTweenDuration, Ease::OutCubic));
    chain->Join(TweenBonePipsColor(view, _endTint, _secondHalfTweenDuration, Ease::OutCubic));
    chain->Join(TweenBoneAlpha(view, _endAlpha, _secondHalfTweenDuration, Ease::OutCubic));
    // The handler keeps a raw pointer for comparison; a shared one would make the chain own
    // itself.
    const Tween* key = chain.get();
    chain->OnComplete([this, key] {
        std::erase_if(_tweens, [key](const auto& tween) { return tween.get() == key; });
        if (_tweens.empty() && !_starting)
            Complete();
    });
    // Listed before it plays, so that a chain completing inside Play finds itself to erase.
    _tweens.push_back(chain);
    chain->Play();
}

void ShowBonesOnBoardAnimation::OnCancel()
{
    KillAll(_tweens);
}

} // namespace Kavelo
