/*
 * Works out a grid for one hand in the constructor and turns it into a single timeline of
 * staggered bone tweens. Scale, cell width, padding and start delay follow from the number of
 * bones and stay fixed, and SlotPosition and Delay only read them. AnimatePlayer and
 * AnimateOpponent insert one RevealTween per bone at Delay(k), the opponent's preceded by a lift
 * out of the hand. The tween callbacks capture views and values but not this object, so it may be
 * gone by the time the timeline plays.
 */
#include "UI/Animations/HandToRevealAnimation.h"

#include "Engine/Scene/Node.h"
#include "Engine/Scene/Stage.h"
#include "Runtime/Errors.h"
#include "Services/Audio/AudioHaptics.h"
#include "UI/Animations/BoneTweens.h"
#include "UI/Game/BadGuyBonePosition.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/GameLayout.h"
#include "UI/Views/GameViewRefs.h"

#include <algorithm>

namespace Kavelo {

// The count is read from the member, since the parameter has been moved from by then. That relies
// on _bones being declared before _count in the class.
HandToRevealAnimation::HandToRevealAnimation(
    GameViewRefs& refs, BoneList bones, float startDelay, float timePerBone)
    : _gameViewRefs(refs), _bones(std::move(bones)), _count(_bones.Count()), _timePerBone(timePerBone)
{
    const float boneWidth = GameLayout::ScaledBoneWidth(GameLayout::BoneViewScale::GoodGuyHand);
    _rows = _count > 8 ? 2 : 1;
    // The first row takes the larger half: nine bones give five columns, which leaves four bones
    // for the second row.
    _cols = _count < 9 ? _count : (_count + 1) / 2;
    const float cell = boneWidth + _bonePadding;
    // Shares the screen width among two more cells than the row has, which leaves a margin at the
    // sides: five columns are sized as if there were seven. The cap keeps short hands from growing
    // past full size.
    _scale = std::min(GameLayout::ScreenSize.x / float(_cols + 2) / cell, _maxScale);
    // Two rows must still fit the board's height.
    if (_rows == 2 && 10 * boneWidth * _scale > GameLayout::BoardSize.y)
        _scale = GameLayout::BoardSize.y / 5 / (2 * cell);
    _scaledWidth = cell * _scale;
    _scaledPadding = _bonePadding * _scale;
    // Counts cells and gaps the same way SlotPosition steps through them, so that starting at
    // minus half this width centres the row. The max keeps an empty hand from getting a negative
    // gap.
    _maxRowWidth = _scaledWidth * float(_cols) + _scaledPadding * float(std::max(0, _cols - 1));
    _rowXPosition = -_maxRowWidth / 2;
    _revealPosition = {_rowXPosition, 0};
    _startDelay = StartDelayFor(_count, startDelay);
}

float HandToRevealAnimation::StartDelayFor(int count, float shortHandDelay)
{
    // Eight bones halve the delay, from 0.2 to 0.1 seconds. An empty hand takes the first branch,
    // so nothing is divided by zero.
    return count <= 4 ? shortHandDelay : shortHandDelay * (1 - float(count - 4) / float(count));
}

std::pair<int, int> HandToRevealAnimation::ColumnAndRow(int index) const
{
    // With nine bones in five columns, index 4 is column 5 of row 1 and index 5 is column 1 of row
    // 2.
    return index < _cols ? std::pair {index + 1, 1} : std::pair {index - _cols + 1, 2};
}

Vec2 HandToRevealAnimation::SlotPosition(int index, bool player) const
{
    auto [column, row] = ColumnAndRow(index);
    float x = _revealPosition.x + _scaledWidth / 2 + (_scaledWidth + _scaledPadding) * float(column - 1);
    // The first row lies one cell width from the middle, and the second lies two cells and two
    // gaps further out. The opponent's hand mirrors this with the sign turned.
    float y = _scaledWidth + (row == 2 ? 2 * (_scaledWidth + _scaledPadding) : 0);
    return {x, player ? y : -y};
}

std::shared_ptr<TweenSequence> HandToRevealAnimation::NewTimeline(Node& node) const
{
    if (!node.GetStage())
        throw InvalidOperationException("A node off the stage cannot be animated: " + node.Name());
    // Made paused whatever the default: the round's end plays it at its own speed.
    return std::make_shared<TweenSequence>(node.GetStage()->Tweens());
}

// The slot decides where the bone lands and endDepth how it is stacked there. They are the same
// for the player, while the opponent's bone in slot 0 ends at depth count - 1.
std::shared_ptr<Tween> HandToRevealAnimation::RevealTween(
    BoneView& view, int slot, int endDepth, bool player) const
{
    auto reveal = NewTimeline(view.Owner());
    reveal->Append(TweenBonePosition(view, SlotPosition(slot, player), RevealTime, Ease::OutSine));
    reveal->Join(TweenBoneScale(view, _scale, RevealTime, Ease::OutSine));
    BoneView* bone = &view;
    // The bone turns face up only as its own move begins, so those still waiting keep their look.
    reveal->OnStart([bone] {
        AudioHaptics::Play(AudioHapticKey::BoneUp);
        bone->SetOrientation(Orientation::TopUp);
        bone->SetFacing(BoneView::FacingMode::FaceUp);
        bone->SetShadow(BoneView::ShadowMode::AboveBoard);
        bone->SetEdgeContrastActive(false);
    });
    reveal->OnComplete([bone, endDepth] {
        bone->SetSortingLayer("DraggedBone");
        bone->SetDepth(endDepth);
    });
    return reveal;
}

std::shared_ptr<TweenSequence> HandToRevealAnimation::AnimatePlayer()
{
    Node* parent = _gameViewRefs.PlayerRevealParent();
    BoneViews* views = _gameViewRefs.BoneViews();
    if (!parent || !views)
        throw InvalidOperationException("The table has no player's reveal parent or bone views");
    auto timeline = NewTimeline(*parent);
    for (int k = 0; k < _count; ++k) {
        BoneView* view = views->BoneViewForBone(_bones[k]);
        if (!view)
            continue;
        view->UpdateToParentPosition(*parent, false);
        // A bone without a view leaves its slot and its moment in the timeline empty; the others
        // do not close up.
        timeline->Insert(Delay(k), RevealTween(*view, k, k, true));
    }
    return timeline;
}

std::shared_ptr<TweenSequence> HandToRevealAnimation::AnimateOpponent()
{
    Node* parent = _gameViewRefs.OpponentRevealParent();
    BoneViews* views = _gameViewRefs.BoneViews();
    if (!parent || !views)
        throw InvalidOperationException("The table has no opponent's reveal parent or bone views");
    Node* hand = _gameViewRefs.OpponentHand();
    // Without a hand node the reveal parent's size stands in for measuring the slots.
    const Vec2 handSize = hand ? hand->Size() : parent->Size();
    auto timeline = NewTimeline(*parent);
    for (int k = 0; k < _count; ++k) {
        // With three bones, k runs 0, 1, 2 while index runs 2, 1, 0. The start time and the target
        // slot follow k; the place in the hand follows index.
        const int index = _count - 1 - k;
        BoneView* view = views->BoneViewForBone(_bones[index]);
        if (!view)
            continue;
        view->UpdateToParentPosition(*parent, false);
        // Position, scale, layer and depth are written afresh after the change of parent, so the
        // lift starts from the bone's slot in the hand.
        view->SetPosition(BadGuyBonePosition::PositionInHand(index, _count, handSize));
        view->SetScale(GameLayout::BoneViewScale::BadGuyHand);
        view->SetSortingLayer("OpponentsHand");
        view->SetDepth(BoneView::GetOpponentBoneDepth(index));

        auto lift = TweenBonePosition(*view,
            BadGuyBonePosition::PositionForAnimatingOutOfHand(index, _count, handSize), LiftTime,
            Ease::InOutSine);
        lift->OnStart([view] { view->SetSortingLayer("OpponentsHand"); });
        auto chain = NewTimeline(*parent);
        chain->Append(lift);
        chain->Append(RevealTween(*view, k, index, false));
        timeline->Insert(Delay(k), chain);
    }
    return timeline;
}

} // namespace Kavelo
