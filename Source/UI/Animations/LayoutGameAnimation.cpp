/*
 * Brings each bone view from where it stands to where the game snapshot puts it, either at once or
 * with tweens. Run calls the layout methods for the chosen parts of the table; they describe each
 * bone's target as a BoneMove and hand it to UpdateBoneView. Animated moves gather in _tweens and
 * take themselves out through MoveEnded, and the last one to end leads to Finish, which completes
 * the animation. When nothing is animated or nothing has to move, Run completes it directly.
 */
#include "UI/Animations/LayoutGameAnimation.h"

#include "Engine/Scene/Node.h"
#include "Engine/Tweens/PropertyTweens.h"
#include "Game/Board.h"
#include "Services/Audio/AudioHaptics.h"
#include "UI/Animations/BoneTweens.h"
#include "UI/Game/BadGuyBonePosition.h"
#include "UI/Game/BoardLayout.h"
#include "UI/Game/BoardView.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/BoneyardBonePosition.h"
#include "UI/Game/GameLayout.h"
#include "UI/Game/PlayersHand.h"
#include "UI/Game/SpinnerHighlight.h"
#include "UI/Views/GameViewRefs.h"

#include <algorithm>
#include <cmath>

namespace Kavelo {

namespace {

// Left squared to save the root, so limits compared with it are squared too: 1 stands for one
// unit, 1e-10 for 0.00001 units.
float SquaredDistance(Vec2 a, Vec2 b)
{
    Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

bool Approximately(float a, float b)
{
    return std::abs(a - b) < 1e-5f;
}

// An empty value leaves the node's active state alone, which is different from false, which hides
// it.
void SetVisible(BoneView& view, std::optional<bool> visible)
{
    if (visible)
        view.Owner().SetActive(*visible);
}

} // namespace

// Each part has its own bit, so flags of 5 (GoodGuy and Board) give 5 & 1 = 1 and 5 & 4 = 4, while
// 5 & 2 and 5 & 16 are 0 and leave those parts untouched.
LayoutGameAnimation::LayoutGameAnimation(
    GameData gameData, LayoutFlags flags, bool animated, bool playSoundForDroppedBone)
    : DataDependentGameAnimation(std::move(gameData)),
      _layoutGoodGuy((flags & LayoutFlags::GoodGuy) != LayoutFlags::None),
      _layoutBadGuy((flags & LayoutFlags::BadGuy) != LayoutFlags::None),
      _layoutBoard((flags & LayoutFlags::Board) != LayoutFlags::None),
      _layoutBoneyard((flags & LayoutFlags::Boneyard) != LayoutFlags::None), _animated(animated),
      _playSoundForDroppedBone(playSoundForDroppedBone), _flags(flags)
{
    // The animations put their sequences together first and start them themselves, so that no part of
    // a bone's move can begin before the rest of it is in place.
    TweenSequence::SetDefaultAutoPlay(false);
}

LayoutGameAnimation::~LayoutGameAnimation()
{
    // The sequences hold callbacks that capture this, so they must not outlive the animation.
    KillAll(_tweens);
}

// A difference of more than half a turn goes the other way round: angles 270 to 0 give -270, which
// becomes 90, and 0 to 270 gives 270, which becomes -90. Exactly 180 either way stays as it is.
float LayoutGameAnimation::RotationDelta(Orientation from, Orientation to)
{
    float delta = RotationForOrientation(to) - RotationForOrientation(from);
    if (delta > 180)
        delta -= 360;
    else if (delta < -180)
        delta += 360;
    return delta;
}

void LayoutGameAnimation::Run(GameViewRefs& refs)
{
    _gameViewRefs = &refs;
    if (!refs.BoneViews()) {
        Complete();
        return;
    }
    // A move that ends while later ones are still being set up could empty _tweens and complete
    // the animation too early; MoveEnded holds back while this is set.
    _placing = true;
    if (_layoutGoodGuy)
        LayoutGoodGuy();
    // The board goes before the opponent's hand: for a bone the opponent just played, it spreads
    // the remaining hand over one slot more, and LayoutBadGuy then reads those positions as its
    // starts and closes the gap.
    if (_layoutBoard)
        LayoutBoard();
    if (_layoutBadGuy)
        LayoutBadGuy();
    if (_layoutBoneyard)
        LayoutBoneyard();
    _placing = false;

    // MoveEnded cannot finish the layout when no move is left running, so the spinner update and
    // the completion happen here instead.
    if (!_animated || _tweens.empty()) {
        if (auto spinner = refs.SpinnerHighlight())
            spinner->UpdateWithGameData(*Snapshot());
        Complete();
    }
}

void LayoutGameAnimation::LayoutGoodGuy()
{
    PlayersHand* hand = _gameViewRefs->PlayerHand();
    if (!hand)
        return;
    // Run has already returned if there are no bone views, so the layout methods dereference them
    // without a check.
    const BoneViews& views = *_gameViewRefs->BoneViews();
    const BoneList& bones = Snapshot()->GoodGuy.Bones;

    // The drawn or dropped bone is the first of the hand that the hand view does not hold yet.
    BoneView* newBone = nullptr;
    int newIndex = -1;
    for (int i = 0; i < bones.Count(); ++i) {
        BoneView* view = views.BoneViewForBone(bones[i]);
        if (view && !hand->Contains(*view)) {
            newBone = view;
            newIndex = i;
            break;
        }
    }
    // The search for the new bone has to come before this update, because it relies on the hand
    // view still lacking that bone. The scroll follows, and the placements are read last.
    hand->UpdateWithGameData(*Snapshot());
    if (newBone)
        hand->SetScrollPositionToSeeBoneViewAtPosition(newIndex);

    for (int i = 0; i < bones.Count(); ++i) {
        BoneView* view = views.BoneViewForBone(bones[i]);
        if (!view)
            continue;
        BoneView::PlacementInfo placement = hand->PlacementForBoneViewAtIndex(i);
        UpdateBoneView(*view,
            {.Start = view->Position(),
                .End = placement.Position,
                .SortingLayer = placement.SortingLayer,
                .Depth = placement.Depth,
                .Orientation = Orientation::TopUp,
                .Scale = placement.Scale,
                .Facing = BoneView::FacingMode::FaceUp,
                .Parent = &hand->BonesParent(),
                .StartVisible = true,
                .Sound = view == newBone ? AudioHapticKey::BoneToHand : AudioHapticKey::None,
                .Outline = true});
    }
}

void LayoutGameAnimation::LayoutBoard()
{
    BoardView* boardView = _gameViewRefs->BoardView();
    if (!boardView)
        return;
    const GameData& gameData = *Snapshot();
    const BoneViews& views = *_gameViewRefs->BoneViews();
    Node* opponentHand = _gameViewRefs->OpponentHand();
    // Runs before the loop below, which takes each bone's target from LayoutTestPosition and
    // LayoutTestOrientation.
    BoardLayout::LayoutForGameData(gameData, views, boardView->Center);

    std::vector<Bone> boardBones;
    // An empty board has no spinner to place.
    if (!gameData.Board.IsEmpty())
        boardBones.push_back(gameData.Board.Spinner);
    for (BranchSide side : BranchSidesInOrder)
        for (const Bone& bone : *gameData.Board.BranchOnSide(side))
            boardBones.push_back(bone);

    for (const Bone& bone : boardBones) {
        BoneView* view = views.BoneViewForBone(bone);
        if (!view)
            continue;
        BoneMove move {.Start = view->Position(),
            .End = view->LayoutTestPosition,
            .SortingLayer = "BoneOnBoard",
            .Depth = 0,
            .Orientation = view->LayoutTestOrientation,
            .Scale = GameLayout::BoneViewScale::Board,
            .Facing = BoneView::FacingMode::FaceUp,
            .Parent = &boardView->BoneParent(),
            .StartVisible = true,
            .Sound = AudioHapticKey::BoneToBoard};

        // The parent is the only sign of a bone just played by the opponent: it is on the board in
        // the snapshot, but its view still hangs in the opponent's hand.
        if (opponentHand && view->Owner().Parent() == opponentHand) {
            // The opponent just played it: it rises out of a hand still one bone fuller before it flies.
            int count = gameData.BadGuy.Bones.Count();
            Vec2 handSize = opponentHand->Size();
            PutOpponentBonesInHand(count + 1);
            move.Start = BadGuyBonePosition::PositionInHand(count, count + 1, handSize);
            view->SetPosition(move.Start);
            view->SetDepth(BoneView::GetOpponentBoneDepth(count));
            auto lift = TweenBonePosition(*view,
                BadGuyBonePosition::PositionForAnimatingOutOfHand(count, count + 1, handSize), 0.25,
                Ease::InOutSine);
            lift->OnStart([view] { view->SetSortingLayer("OpponentsHand"); });
            lift->OnComplete([view] { view->SetFacing(BoneView::FacingMode::FaceUp); });
            // The lift runs before the glide, so an animated move of this kind takes 0.25 + 0.4 =
            // 0.65 in all.
            move.Before = lift;
            move.Sound = AudioHapticKey::BoneToBoardOpponent;
        }
        UpdateBoneView(*view, std::move(move));
    }
    boardView->ZoomBoardForGameData(gameData, _animated);
}

// The count may exceed the bones in the snapshot, which leaves the last slots open. Bones whose
// view has another parent are skipped, since a slot position only makes sense inside the hand.
void LayoutGameAnimation::PutOpponentBonesInHand(int count)
{
    Node* opponentHand = _gameViewRefs->OpponentHand();
    if (!opponentHand)
        return;
    const BoneList& bones = Snapshot()->BadGuy.Bones;
    for (int i = 0; i < bones.Count(); ++i)
        if (BoneView* view = _gameViewRefs->BoneViews()->BoneViewForBone(bones[i]);
            view && view->Owner().Parent() == opponentHand) {
            view->SetPosition(BadGuyBonePosition::PositionInHand(i, count, opponentHand->Size()));
            view->SetDepth(BoneView::GetOpponentBoneDepth(i));
        }
}

void LayoutGameAnimation::LayoutBadGuy()
{
    Node* opponentHand = _gameViewRefs->OpponentHand();
    if (!opponentHand)
        return;
    const BoneViews& views = *_gameViewRefs->BoneViews();
    Vec2 handSize = opponentHand->Size();
    std::vector<BoneView*> bones;
    // Bones without a view take no slot, so n counts the views found and may be less than the
    // snapshot's hand.
    for (const Bone& bone : Snapshot()->BadGuy.Bones)
        if (BoneView* view = views.BoneViewForBone(bone))
            bones.push_back(view);
    int n = int(bones.size());

    // A bone that is not in the hand yet, or far below its slot, is the one just drawn.
    auto farFrom = [opponentHand](const BoneView& view, Vec2 position) {
        return view.Owner().Parent() != opponentHand ||
            std::abs(view.Position().y - position.y) > FarFromHand;
    };
    BoneView* drawn = nullptr;
    // The first such bone moves to the end of the list to take the last slot. With 5 bones and the
    // drawn one at index 2, it goes to index 4 and the two after it move down one. Finish later
    // sets the slots in snapshot order again.
    if (_animated)
        for (int i = 0; i < n; ++i)
            if (farFrom(*bones[size_t(i)], BadGuyBonePosition::PositionInHand(i, n, handSize))) {
                drawn = bones[size_t(i)];
                bones.erase(bones.begin() + i);
                bones.push_back(drawn);
                break;
            }
    if (n > 7)
        // The hand breaks into rows: the bones already there take their new slots at once.
        for (int i = 0; i < n; ++i)
            if (bones[size_t(i)] != drawn) {
                // The starts are read in the loop below, after this jump, so these bones have no
                // distance left to travel. Without animation drawn is null and every bone is
                // placed here.
                bones[size_t(i)]->SetPosition(BadGuyBonePosition::PositionInHand(i, n, handSize));
                bones[size_t(i)]->SetDepth(BoneView::GetOpponentBoneDepth(i));
            }

    for (int i = 0; i < n; ++i) {
        BoneView& view = *bones[size_t(i)];
        Vec2 slot = BadGuyBonePosition::PositionInHand(i, n, handSize);
        BoneMove move {.Start = view.Position(),
            .End = slot,
            .SortingLayer = "OpponentsHand",
            .Depth = BoneView::GetOpponentBoneDepth(i),
            .Orientation = Orientation::TopUp,
            .Scale = GameLayout::BoneViewScale::BadGuyHand,
            .Facing = BoneView::FacingMode::FaceDown,
            .Parent = opponentHand,
            .EndVisible = true,
            .Sound = AudioHapticKey::BoneToHandOpponent,
            .Outline = true};
        if (_animated && farFrom(view, slot)) {
            // It comes up from below the hand and springs into its slot.
            move.End = BadGuyBonePosition::PositionForAnimatingToHand(n - 1, n, handSize);
            auto spring = TweenBonePosition(view, slot, 0.5, Ease::OutBack);
            move.After = spring;
        }
        UpdateBoneView(view, std::move(move));
    }
}

void LayoutGameAnimation::LayoutBoneyard()
{
    const Boneyard& boneyard = Snapshot()->Boneyard;
    Node* parent = _gameViewRefs->BoneyardParent();
    if (!parent || boneyard.Count() < 1)
        return;
    // Positions follow the slot, not the number of bones left, so the remaining bones keep their
    // places when one is drawn.
    for (int slot = 0; slot < boneyard.SlotCount(); ++slot) {
        BoneView* view = _gameViewRefs->BoneViews()->BoneViewForBone(boneyard[slot]);
        if (!view)
            continue; // a space left by a drawn bone
        UpdateBoneView(*view,
            {.Start = view->Position(),
                .End = BoneyardBonePosition::PositionForBoneAtIndex(slot),
                .SortingLayer = "Boneyard",
                .Depth = 0,
                .Orientation = Orientation::TopUp,
                .Scale = GameLayout::BoneViewScale::Boneyard,
                .Facing = BoneView::FacingMode::FaceDown,
                .Parent = parent,
                .StartVisible = true,
                .Outline = true});
    }
}

void LayoutGameAnimation::UpdateBoneView(BoneView& view, BoneMove move)
{
    Node& node = view.Owner();
    // A bone less than one unit from its target that already matches in parent, orientation, scale
    // and facing gets no tween and no sound. Its layer and depth are still set, as they can change
    // without a move. An empty facing counts as a match.
    bool inPlace = node.Parent() == move.Parent && SquaredDistance(move.Start, move.End) < 1 &&
        move.Orientation == view.Orientation() && Approximately(move.Scale, view.Scale()) &&
        (!move.Facing || *move.Facing == view.Facing());
    if (inPlace) {
        view.SetSortingLayer(move.SortingLayer);
        view.SetDepth(move.Depth);
        return;
    }

    SetVisible(view, move.StartVisible);
    if (SquaredDistance(view.Position(), move.Start) >= 1e-10f)
        view.SetPosition(move.Start);
    // The outline stays off during the move; both paths below set it to move.Outline at the end.
    view.SetEdgeContrastActive(false);

    // Writes the same end state as the tweens, at once. Before, After and Sound play no part here,
    // and nothing is added to _tweens.
    if (!_animated) {
        if (node.Parent() != move.Parent)
            view.UpdateToParentPosition(*move.Parent, true);
        view.SetPosition(move.End);
        view.SetOrientation(move.Orientation);
        view.SetScale(move.Scale);
        if (move.Facing)
            view.SetFacing(*move.Facing);
        view.SetSortingLayer(move.SortingLayer);
        view.SetDepth(move.Depth);
        view.SetShadow(move.Shadow);
        view.ResetAlphaAndTint();
        SetVisible(view, move.EndVisible);
        view.SetEdgeContrastActive(move.Outline);
        view.ForceUpdate();
        return;
    }

    KillTweens(node);
    float from = RotationForOrientation(view.Orientation());
    float to = from + RotationDelta(view.Orientation(), move.Orientation);
    auto turn = TweenBoneRotation(view, from, to, MoveTime, Ease::InOutSine);
    // A turn from 270 to 0 runs up to 360, so the rotation is brought back to the equal angle 0.
    turn->OnComplete([&view, to] {
        if (std::abs(to - 360) < 1e-3f)
            view.SetRotation(0);
    });

    auto glide = SequenceOn(node);
    glide->Append(TweenBonePosition(view, move.End, MoveTime, Ease::InOutSine));
    glide->Join(turn);
    glide->Join(TweenBoneScale(view, move.Scale, MoveTime, Ease::InOutSine));
    // Shared by two callbacks: the one at the start may silence the sound that the one half-way,
    // at 0.2, plays.
    auto sound = std::make_shared<AudioHapticKey>(move.Sound);
    // Parent and facing change when the glide starts rather than now, because a lift in
    // move.Before still has to play inside the opponent's hand.
    glide->OnStart([this, &view, parent = move.Parent, facing = move.Facing, shadow = move.Shadow, sound] {
        if (view.Owner().Parent() != parent)
            view.UpdateToParentPosition(*parent, false);
        else if (!_playSoundForDroppedBone)
            *sound = AudioHapticKey::None; // a bone dropped back where it was makes no sound
        if (facing)
            view.SetFacing(*facing);
        view.SetShadow(shadow);
    });
    glide->InsertCallback(MoveTime / 2, [sound] {
        if (*sound != AudioHapticKey::None)
            AudioHaptics::Play(*sound);
    });
    glide->OnComplete([&view, move] {
        SetVisible(view, move.EndVisible);
        view.SetOrientation(move.Orientation);
        view.SetSortingLayer(move.SortingLayer);
        view.SetDepth(move.Depth);
        view.SetEdgeContrastActive(move.Outline);
        view.ResetAlphaAndTint();
    });

    auto whole = SequenceOn(node);
    if (move.Before)
        whole->Append(move.Before);
    whole->Append(glide);
    if (move.After)
        whole->Append(move.After);
    // A plain pointer is enough to find the entry again; a shared one in the sequence's own
    // callback would keep the sequence alive through itself.
    const Tween* key = whole.get();
    whole->OnComplete([this, key] { MoveEnded(key); });
    // Entered before Play, so that MoveEnded finds the move however soon it ends.
    _tweens.push_back(whole);
    whole->Play();
}

void LayoutGameAnimation::MoveEnded(const Tween* move)
{
    std::erase_if(_tweens, [move](const auto& tween) { return tween.get() == move; });
    if (_tweens.empty() && !_placing)
        Finish();
}

void LayoutGameAnimation::Finish()
{
    if (auto spinner = _gameViewRefs->SpinnerHighlight())
        spinner->UpdateWithGameData(*Snapshot());
    // Closes the hand to its real count, in snapshot order, after any spreading or reordering
    // during the moves.
    PutOpponentBonesInHand(Snapshot()->BadGuy.Bones.Count());
    Complete();
}

void LayoutGameAnimation::OnCancel()
{
    // Writes no end state and calls neither Finish nor Complete, so bones stay partway.
    KillAll(_tweens);
}

} // namespace Kavelo
