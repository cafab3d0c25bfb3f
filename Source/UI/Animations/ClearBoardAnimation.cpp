/*
 * Waits a tenth of a second in a task, then creates the sweep's tweens in one pass and lets the
 * last one to finish call Complete. The list of tweens holds those still unfinished: each removes
 * itself when it completes, and an empty list outside the pass means that the sweep is over.
 * Cancelling stops both the task and the tweens.
 */
#include "UI/Animations/ClearBoardAnimation.h"

#include "Engine/Scene/Node.h"
#include "Engine/Tweens/PropertyTweens.h"
#include "Game/Board.h"
#include "Services/Audio/AudioHaptics.h"
#include "UI/Animations/BoneTweens.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/GameLayout.h"
#include "UI/Game/PlayersHand.h"
#include "UI/Game/SpinnerHighlight.h"
#include "UI/Views/GameViewRefs.h"

#include <algorithm>

namespace Kavelo {

ClearBoardAnimation::~ClearBoardAnimation()
{
    // The tween callbacks capture this, so none may run after the animation is gone.
    KillAll(_tweens);
}

void ClearBoardAnimation::Run(GameViewRefs& refs)
{
    _gameViewRefs = &refs;
    _tasks.Start(Sweep(this));
}

Task<> ClearBoardAnimation::Sweep(ClearBoardAnimation* animation)
{
    // The round's banner gets a moment before the board goes; the dealer sits at the default parent.
    co_await Delay(Seconds(0.1));
    if (animation->Canceled())
        co_return;
    animation->SweepBoard();
}

void ClearBoardAnimation::SweepBoard()
{
    // Never empty here: the constructor takes a GameData, not an optional.
    const GameData& gameData = *Snapshot();
    BoneViews* views = _gameViewRefs->BoneViews();
    Node* dealer = _gameViewRefs->DefaultBoneParent();
    if (auto hand = _gameViewRefs->PlayerHand())
        hand->UpdateWithGameData(gameData);
    if (!views || !dealer) {
        Complete();
        return;
    }
    for (const Bone& bone : gameData.Boneyard)
        if (BoneView* view = views->BoneViewForBone(bone))
            ResetBoneView(*view, *dealer);

    // Set during the pass, so that a tween finishing while the list is briefly empty cannot
    // complete the animation early.
    _sweeping = true;
    int longestArm = 0;
    for (BranchSide side : BranchSidesInOrder) {
        const Branch& arm = *gameData.Board.BranchOnSide(side);
        longestArm = std::max(longestArm, arm.Count());
        // In an arm of three, bones 2, 1 and 0 get delays of 0, 0.1 and 0.2 seconds.
        for (int i = arm.Count() - 1; i >= 0; --i)
            if (BoneView* view = views->BoneViewForBone(arm[i]))
                SweepBone(*view, (arm.Count() - 1 - i) * _delayTime, false);
    }
    // With a longest arm of three the centre waits 0.3 seconds, one step after that arm's
    // innermost bone.
    if (!gameData.Board.IsEmpty())
        if (BoneView* view = views->BoneViewForBone(gameData.Board.Spinner))
            SweepBone(*view, longestArm * _delayTime, true);
    _sweeping = false;
    // On an empty board no tween callback exists to report the end.
    if (_tweens.empty())
        Complete();
}

void ClearBoardAnimation::SweepBone(BoneView& view, double delay, bool isCentre)
{
    view.UpdateToParentPosition(*_gameViewRefs->DefaultBoneParent(), false);
    auto tween = TweenPosition(view.Owner(), Vec2 {0, 0}, _animationTime);
    tween->SetDelay(delay);
    tween->SetEase(Ease::InSine);
    tween->OnStart([this, &view, isCentre] {
        AudioHaptics::Play(AudioHapticKey::BoneUp);
        view.SetSortingLayer("DraggedBone");
        view.SetDepth(0);
        view.SetShadow(BoneView::ShadowMode::Default);
        view.Owner().SetActive(true);
        if (isCentre)
            if (auto spinner = _gameViewRefs->SpinnerHighlight())
                spinner->SetNotInGame();
    });
    // A raw pointer, because a shared one captured in the tween's own callback would keep the
    // tween alive in a cycle.
    const Tween* key = tween.get();
    tween->OnComplete([this, &view, key] {
        view.SetScale(GameLayout::BoneViewScale::GoodGuyHand);
        view.SetOrientation(Orientation::TopUp);
        std::erase_if(_tweens, [key](const auto& t) { return t.get() == key; });
        if (_tweens.empty() && !_sweeping)
            Complete();
    });
    _tweens.push_back(tween);
}

void ClearBoardAnimation::OnCancel()
{
    _tasks.CancelAll();
    KillAll(_tweens);
}

} // namespace Kavelo
