/*
 * Builds one tween sequence per dealt bone, staggered by index, and completes once the last of
 * them has ended. Run starts the sequences of both hands through Started, whose callback takes a
 * finished sequence out of _tweens and checks whether the list is empty. The _dealing flag holds
 * that check back while sequences are still being added. Completion then puts the opponent's bones
 * in their final slots, and cancelling or destroying the animation kills what is still in flight.
 */
#include "UI/Animations/DealGameAnimation.h"

#include "Engine/Scene/Node.h"
#include "Services/Audio/AudioHaptics.h"
#include "UI/Animations/BoneTweens.h"
#include "UI/Game/BadGuyBonePosition.h"
#include "UI/Game/BoardView.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/GameLayout.h"
#include "UI/Game/PlayersHand.h"
#include "UI/Views/GameViewRefs.h"

namespace Kavelo {

namespace {

/// A bone taken from the dealer for the flight into a hand.
void PrepareForFlight(BoneView& view, Node& parent)
{
    view.Owner().SetActive(true);
    view.UpdateToParentPosition(parent, true);
    view.SetOrientation(Orientation::TopUp);
    // A waiting bone stays on the dragged-bone layer at depth 0; the OnStart callbacks give it the
    // layer and depth of its hand.
    view.SetSortingLayer("DraggedBone");
    view.SetDepth(0);
    view.SetShadow(BoneView::ShadowMode::Default);
    view.SetEdgeContrastActive(false);
}

} // namespace

// Deals repeat each other when round and match both agree, so round 2 and round 3 of one match
// stay apart. With a snapshot missing on either side there is nothing to compare and the answer is
// true.
bool DealGameAnimation::Repeats(const GameAnimation& queued) const
{
    const auto* other = dynamic_cast<const DealGameAnimation*>(&queued);
    if (!other || !Snapshot() || !other->Snapshot())
        return true;
    return Snapshot()->Round == other->Snapshot()->Round &&
        Snapshot()->MatchUuid.View() == other->Snapshot()->MatchUuid.View();
}

DealGameAnimation::~DealGameAnimation()
{
    // The callbacks set in Started capture this, so the tweens must not outlive the animation.
    KillAll(_tweens);
}

void DealGameAnimation::Run(GameViewRefs& refs)
{
    _gameViewRefs = &refs;
    AudioHaptics::Play(AudioHapticKey::HandDealt);
    if (auto board = refs.BoardView())
        board->ZoomBoardForGameData(*Snapshot(), false);
    // A sequence that ended at once would otherwise leave the list empty and complete the
    // animation before the remaining bones were dealt.
    _dealing = true;
    if (refs.BoneViews()) {
        DealPlayerBones();
        DealOpponentBones();
    }
    _dealing = false;
    // Covers a deal that started nothing, as with no bone views, and one whose sequences all ended
    // while _dealing held completion back.
    if (_tweens.empty())
        Complete();
}

void DealGameAnimation::DealPlayerBones()
{
    PlayersHand* hand = _gameViewRefs->PlayerHand();
    if (!hand)
        return;
    // The hand takes the snapshot before the loop asks it for placements by index.
    hand->UpdateWithGameData(*Snapshot());
    const BoneList& bones = Snapshot()->GoodGuy.Bones;
    for (int i = 0; i < bones.Count(); ++i) {
        BoneView* view = _gameViewRefs->BoneViews()->BoneViewForBone(bones[i]);
        if (!view)
            continue;
        PrepareForFlight(*view, hand->BonesParent());
        BoneView::PlacementInfo placement = hand->PlacementForBoneViewAtIndex(i);
        auto flight = SequenceOn(view->Owner());
        flight->Append(TweenBonePosition(*view, placement.Position, FlightTime, Ease::InOutSine));
        flight->Join(TweenBoneScale(*view, placement.Scale, FlightTime, Ease::InOutSine));
        // The bone at index 3 leaves after 3 * 0.2 = 0.6 seconds. A bone without a view is skipped
        // but its index still counts, so the others keep their timing.
        flight->SetDelay(i * DealInterval);
        flight->OnStart([view, placement] {
            view->ResetAlphaAndTint();
            view->SetFacing(BoneView::FacingMode::FaceUp);
            view->SetSortingLayer(placement.SortingLayer);
            view->SetDepth(placement.Depth);
        });
        flight->OnComplete([view] { view->SetEdgeContrastActive(true); });
        Started(flight);
    }
}

void DealGameAnimation::DealOpponentBones()
{
    Node* opponentHand = _gameViewRefs->OpponentHand();
    if (!opponentHand)
        return;
    const BoneList& bones = Snapshot()->BadGuy.Bones;
    int n = bones.Count();
    Vec2 handSize = opponentHand->Size();
    for (int i = 0; i < n; ++i) {
        BoneView* view = _gameViewRefs->BoneViews()->BoneViewForBone(bones[i]);
        if (!view)
            continue;
        PrepareForFlight(*view, *opponentHand);
        auto flight = SequenceOn(view->Owner());
        flight->Append(TweenBonePosition(*view,
            BadGuyBonePosition::PositionForAnimatingToHand(i, n, handSize), FlightTime, Ease::InOutSine));
        flight->Join(
            TweenBoneScale(*view, GameLayout::BoneViewScale::BadGuyHand, FlightTime, Ease::InOutSine));
        flight->SetDelay(i * DealInterval);
        flight->OnStart([view, i] {
            view->ResetAlphaAndTint();
            view->SetFacing(BoneView::FacingMode::FaceDown);
            view->SetSortingLayer("OpponentsHand");
            view->SetDepth(BoneView::GetOpponentBoneDepth(i));
        });
        // The outer sequence joins the flight and the spring end to end. Started gets the outer
        // one, so a bone counts as dealt only after its spring.
        auto deal = SequenceOn(view->Owner());
        deal->Append(flight);
        deal->Append(TweenBonePosition(
            *view, BadGuyBonePosition::PositionInHand(i, n, handSize), SpringTime, Ease::OutBack));
        Started(deal);
    }
}

void DealGameAnimation::Started(std::shared_ptr<TweenSequence> deal)
{
    // A raw pointer serves as the key: capturing the shared pointer would make the sequence own
    // itself through its callback.
    const Tween* key = deal.get();
    deal->OnComplete([this, key] {
        std::erase_if(_tweens, [key](const auto& tween) { return tween.get() == key; });
        if (_tweens.empty() && !_dealing)
            Complete();
    });
    // Stored before it plays, so that a sequence completing inside Play finds its entry to erase.
    _tweens.push_back(deal);
    deal->Play();
}

void DealGameAnimation::OnComplete()
{
    DataDependentGameAnimation::OnComplete();
    PutOpponentBonesInHand();
}

// Writes the same slot and depth that the deal aims for, so bones that finished their spring do
// not jump.
void DealGameAnimation::PutOpponentBonesInHand()
{
    // The references are null until Run has been called.
    Node* opponentHand = _gameViewRefs ? _gameViewRefs->OpponentHand() : nullptr;
    if (!opponentHand || !_gameViewRefs->BoneViews())
        return;
    const BoneList& bones = Snapshot()->BadGuy.Bones;
    for (int i = 0; i < bones.Count(); ++i)
        if (BoneView* view = _gameViewRefs->BoneViews()->BoneViewForBone(bones[i])) {
            view->SetPosition(BadGuyBonePosition::PositionInHand(i, bones.Count(), opponentHand->Size()));
            view->SetDepth(BoneView::GetOpponentBoneDepth(i));
        }
}

void DealGameAnimation::OnCancel()
{
    KillAll(_tweens);
}

} // namespace Kavelo
