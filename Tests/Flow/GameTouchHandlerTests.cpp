/*
 * Drives GameTouchHandler with simulated gestures and checks when touch is refused and where a
 * dragged bone ends up: on the board, back in the hand, or drawn from the boneyard. TouchFixture
 * builds a bone set, a hand and a drag handler under one root node, and the handler under test is
 * wired to them. Gestures enter through a bone's Draggable, through the hand's drag handler, or
 * straight into the handler's callbacks. Results are read from the game data, the posted
 * notifications, the log trail and the remote reports. A drag test first assigns the view
 * references and then calls SetBoneViewsDraggable(true).
 */
#include "Engine/Scene/Node.h"
#include "Flow/Touch/GameTouchHandler.h"
#include "FlowFixture.h"
#include "Game/GameDataHelper.h"
#include "UI/AnimationQueue/AnimationQueue.h"
#include "UI/AnimationQueue/PauseAnimation.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViewTemplate.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/Draggable.h"
#include "UI/Game/GameLayout.h"
#include "UI/Game/PlayIndicator.h"
#include "UI/Game/PlayerHandDragHandler.h"
#include "UI/Game/PlayersHand.h"
#include "UI/Views/GameViewRefs.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace Kavelo::Testing {
namespace {

using PS = PublishStatusBloc;

// Builds the bones and returns their BoneViews in one expression, so that the fixture can use it
// as a member initializer. The result is dereferenced unchecked, so BuildBoneSet must leave a
// BoneViews component on the parent.
BoneViews& BuiltBoneSet(Node& parent)
{
    BuildBoneSet(parent);
    return *parent.GetComponent<BoneViews>();
}

// Members are initialized in the order they are declared, and the order matters here: Views needs
// Bones, Hand needs both, DragHandler needs Hand, and Handler comes last because it takes
// DragHandler and Refs. Moving a member above one it uses would bind it to an object not yet
// constructed.
struct TouchFixture : FlowFixture {
    TouchFixture() : FlowFixture(Casual())
    {
        // With the turn set here PreventTouch starts out false, so a test that expects a refusal
        // has to cause it itself.
        Game->GameData.IsGoodGuysTurn = true;
        Game->GameData.Step = 3;
    }
    Node Root;
    Node& Bones = Root.AddChild(std::make_unique<Node>("Bones"));
    BoneViews& Views = BuiltBoneSet(Bones);
    PlayersHand& Hand = Root.AddComponent<PlayersHand>(Bones, Views);
    PlayerHandDragHandler& DragHandler = Root.AddComponent<PlayerHandDragHandler>(Hand);
    // Starts empty. The drag tests assign the views they need after Handler has been constructed.
    GameViewRefs Refs;
    GameTouchHandler Handler {
        *Game, Refs, CurrentMatch, &Trail, PublishStatusBloc, GameTurnBloc, DragHandler};

    // The key must name a bone of the built set, since the lookup result is dereferenced without a
    // check.
    BoneView& ViewOf(std::string_view key) { return *Views.BoneViewForBone(Bone(key)); }
    /// A drag of the bone's own grip, from where the bone lies through each point in turn.
    void DragThrough(BoneView& view, const std::vector<Vec2>& points, bool release = true)
    {
        Draggable& grip = *view.Draggable();
        // The press point is read once, before the drag can move the bone, so every event of the
        // gesture reports the same origin.
        const Vec2 press = view.Owner().WorldPosition();
        grip.BeginDrag({.Position = press, .PressPosition = press});
        for (Vec2 point : points)
            grip.Drag({.Position = point, .PressPosition = press});
        // The release uses the grip's own last touch position, so the bone is let go where the
        // final move left the finger. With release false the drag stays open, and the test can
        // look at the held state and end the drag itself.
        if (release)
            grip.EndDrag({.Position = grip.TouchPosition, .PressPosition = press});
    }
};

/// The table's fixed metrics: the boneyard rectangle and the height above the hand that offers a play.
void SetUpTableMetrics(Vec2 boardSize = {})
{
    // These values are static and outlast a fixture, so a test that depends on them sets them
    // again. Centre and size are assigned before Setup runs.
    GameLayout::BoardCenter = {};
    GameLayout::BoardSize = boardSize;
    GameLayout::Setup();
}

// The rows run in order on one handler, so each result builds on the status before it. A failure
// for step 4 keeps touch refused, starting step 5 does not lift that, and only its completion
// does.
TEST(GameTouchHandler, RefusesTouchWhilePublishingAndAfterAnErrorUntilPublished)
{
    TouchFixture f;
    EXPECT_FALSE(f.Handler.PreventTouch());
    const struct {
        std::shared_ptr<const PS::Event> Event;
        bool Prevented;
    } steps[] = {
        {std::make_shared<PS::PublishStarted>(4), true},
        {std::make_shared<PS::PublishFailed>(4, std::make_exception_ptr(InvalidOperationException("x"))),
            true},
        {std::make_shared<PS::PublishStarted>(5), true},
        {std::make_shared<PS::PublishCompleted>(5), false},
    };
    for (const auto& step : steps) {
        f.PublishStatusBloc.PushEvent(step.Event);
        EXPECT_EQ(f.Handler.PreventTouch(), step.Prevented) << step.Event->ToString();
    }
    // The last status heard before disposal allowed touch. If the handler still listened, the
    // start of step 6 would turn the answer to true.
    f.Handler.Dispose();
    f.PublishStatusBloc.PushEvent(std::make_shared<PS::PublishStarted>(6));
    EXPECT_FALSE(f.Handler.PreventTouch()) << "a disposed handler no longer hears the publish status";
}

TEST(GameTouchHandler, RefusesTouchOutOfTurnOrAfterTheGame)
{
    TouchFixture f;
    f.Game->GameData.IsGoodGuysTurn = false;
    EXPECT_TRUE(f.Handler.PreventTouch());
    // The turn is given back first, so that the end of the game is the only reason left to refuse.
    f.Game->GameData.IsGoodGuysTurn = true;
    f.Game->GameData.IsOver = true;
    EXPECT_TRUE(f.Handler.PreventTouch());
}

TEST(GameTouchHandler, ABoneHeldWhenTheTableStartsToMoveGoesBackToTheHandUnplayed)
{
    using N = NotificationType;
    // Released by the player, the held bone opens the round; held on when the queue starts, it must
    // go back to the hand although turning drag-out off ends the drag as a release.
    for (const bool queueStartsMidDrag : {false, true}) {
        SCOPED_TRACE(queueStartsMidDrag ? "queue starts mid-drag" : "released");
        TouchFixture f;
        f.Game->NewGame();
        // Set after NewGame, so the test does not depend on whose turn the new game begins with.
        // Clearing the highest-bone rule below leaves the queue as the only thing that can stop
        // the play.
        f.Game->GameData.IsGoodGuysTurn = true;
        f.Game->MustPlayHighestBoneThisTurn = false;
        ASSERT_TRUE(f.Game->GameData.Board.IsEmpty());
        Node& indicatorNode = f.Root.CreateChild("PlayIndicator");
        PlayIndicator& indicator = indicatorNode.AddComponent<PlayIndicator>(f.Views);
        f.Refs.Assign({.BoneViews = &f.Views, .PlayIndicator = &indicator});
        f.Handler.SetBoneViewsDraggable(true);
        ASSERT_TRUE(f.DragHandler.IsDragOutEnabled());

        const Bone bone = GameData::HighestBoneForPlayer(f.Game->GameData.GoodGuy);
        BoneView& view = *f.Views.BoneViewForBone(bone);
        const Vec2 press {5000, 5000}; // away from every other bone, above the hand
        view.Owner().SetWorldPosition(press);
        NotificationSpy spy;
        // The gesture goes through the hand's drag handler and not through the bone's grip, so the
        // hand itself must find the bone under the press point. That is why the bone was moved
        // there first.
        f.DragHandler.OnBeginDrag({.Position = press, .PressPosition = press});
        f.DragHandler.OnDrag({.Position = press + Vec2 {0, 40}, .PressPosition = press});
        ASSERT_EQ(f.Handler.DraggedBoneView(), &view);
        ASSERT_EQ(f.DragHandler.DraggingBone(), view.Draggable()) << "the hand holds the drag";
        // Switched on by hand, so that the inactive state checked in both branches proves that
        // ending the drag hides it.
        indicatorNode.SetActive(true); // as over an open end of the board

        AnimationQueue queue(f.Refs);
        if (queueStartsMidDrag) {
            // Half a second outlasts the single frame run below, so the queue is still playing
            // when the checks are made.
            queue.Add(std::make_shared<PauseAnimation>(Seconds(0.5)));
            f.Loop.RunFrames(1);
            ASSERT_TRUE(queue.IsPlaying());
            // Exactly one drop and no play: the forced end of the drag posts a single outcome. The
            // bone must also still be in the hand's data and the board still empty, not just the
            // view returned.
            EXPECT_EQ(spy.Count(N::GoodGuyDroppedBone), 1);
            EXPECT_EQ(spy.Count(N::GoodGuyPlayedBone), 0);
            EXPECT_TRUE(f.Game->GameData.GoodGuy.Bones.Contains(bone));
            EXPECT_TRUE(f.Game->GameData.Board.IsEmpty());
            EXPECT_EQ(f.Handler.DraggedBoneView(), nullptr) << "the drag has ended";
            EXPECT_FALSE(view.Draggable()->IsDragging());
            EXPECT_FALSE(f.DragHandler.IsDragOutEnabled());
            EXPECT_FALSE(indicatorNode.ActiveSelf()) << "no drop target is shown for a bone back in the hand";
            // The finger lifting afterwards plays nothing either.
            f.DragHandler.OnEndDrag({.Position = press + Vec2 {0, 40}, .PressPosition = press});
            EXPECT_EQ(spy.Count(N::GoodGuyPlayedBone), 0);
        } else {
            // Same release point as in the other branch, so the different outcome comes from the
            // queue alone.
            f.DragHandler.OnEndDrag({.Position = press + Vec2 {0, 40}, .PressPosition = press});
            EXPECT_EQ(spy.Count(N::GoodGuyPlayedBone), 1);
            EXPECT_EQ(spy.Count(N::GoodGuyDroppedBone), 0);
            EXPECT_FALSE(f.Game->GameData.GoodGuy.Bones.Contains(bone));
            EXPECT_FALSE(indicatorNode.ActiveSelf());
        }
    }
}

// The distances are measured from a press at the origin. A move of 1.5 does not lift the bone and
// 2.5 does, yet both still draw it. A move of 4 that ends inside the boneyard counts as putting
// the bone back, while 2001 lies outside the rectangle and draws it.
TEST(GameTouchHandler, ABoneyardBoneIsDrawnUnlessItIsLetGoInsideTheBoneyardAfterMovingAway)
{
    using N = NotificationType;
    const struct {
        const char* Name;
        std::vector<Vec2> Moves;
        bool Rises;
        bool Drawn;
    } cases[] = {
        {"moved 1.5", {{1.5f, 0}}, false, true},
        {"moved 2.5, a tap", {{2.5f, 0}}, true, true},
        {"moved 4 inside", {{4, 0}}, true, false},
        {"let go outside", {{2000, 0}, {2001, 0}}, true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        TouchFixture f;
        SetUpTableMetrics();
        f.Game->NewGame();
        f.Game->GameData.IsGoodGuysTurn = true;
        f.Refs.Assign({.BoneViews = &f.Views});
        // Opens the boneyard. Without this the handler refuses a drag on a boneyard bone, as the
        // last test in this suite shows.
        NotificationCenter::Instance().PostNotification(
            N::BoneyardShouldShow, GameDataHelper::Copy(f.Game->GameData));
        f.Handler.SetBoneViewsDraggable(true);

        const Bone bone = f.Game->GameData.Boneyard[0];
        BoneView& view = *f.Views.BoneViewForBone(bone);
        view.Owner().SetWorldPosition({0, 0});
        // A change of scale while the drag is still open is how the test sees that the bone was
        // lifted.
        const float scaleBefore = view.Scale();
        // Created after the boneyard was opened, so it records only what the drag posts.
        NotificationSpy spy;
        f.DragThrough(view, row.Moves, false);
        EXPECT_EQ(view.Scale() != scaleBefore, row.Rises);
        view.Draggable()->EndDrag({.Position = view.Draggable()->TouchPosition});
        // A multiplayer draw stays face down until the server has it.
        EXPECT_EQ(spy.Count(N::GoodGuyDrewFromBoneyardDontFlip), row.Drawn ? 1 : 0);
        EXPECT_EQ(spy.Count(N::GoodGuyDrewFromBoneyard), 0);
        EXPECT_EQ(spy.Count(N::GoodGuyDroppedBoneInBoneyard), row.Drawn ? 0 : 1);
        EXPECT_EQ(f.Game->GameData.GoodGuy.Bones.Contains(bone), row.Drawn);
    }
}

// Finger and bone are placed to give opposite answers. From the bone at (-250, 500) the west end
// at (-300, 0) is about 502 away and the east end at (300, 0) about 743. From the finger at (250,
// 500) the two distances are swapped. While dragging, the indicator must follow the bone; on
// release the play goes to the east.
TEST(GameTouchHandler, TheOpenEndOfferedIsTheOneNearestWhereTheBoneLies)
{
    TouchFixture f;
    SetUpTableMetrics({4000, 4000});
    Node& indicatorNode = f.Root.CreateChild("PlayIndicator");
    PlayIndicator& indicator = indicatorNode.AddComponent<PlayIndicator>(f.Views);
    f.Refs.Assign({.BoneViews = &f.Views, .PlayIndicator = &indicator});
    // 6-3 in the middle, 6-2 on the east end and 3-1 on the west: the 2-1 fits either end.
    auto& data = f.Game->GameData;
    data.Board.AddBoneToBranchSide(Bone("63"), BranchSide::Spinner);
    data.Board.AddBoneToBranchSide(Bone("62"), BranchSide::East);
    data.Board.AddBoneToBranchSide(Bone("31"), BranchSide::West);
    // The bones were put on the branches directly and not played, so the heads are computed once
    // all three are in place.
    data.Board.CalculateHeads();
    // The 5-5 stays behind when the 2-1 is played, so the play does not also empty the hand.
    data.GoodGuy.Bones = {Bone("21"), Bone("55")};
    data.BadGuy.Bones = {Bone("44")};
    f.ViewOf("63").Owner().SetWorldPosition({0, 0});
    f.ViewOf("62").Owner().SetWorldPosition({300, 0});
    f.ViewOf("31").Owner().SetWorldPosition({-300, 0});
    BoneView& dragged = f.ViewOf("21");
    dragged.Owner().SetWorldPosition({-250, 500});
    f.Handler.SetBoneViewsDraggable(true);

    // The finger has moved on towards the east, but the bone still lies nearer the west end.
    f.DragThrough(dragged, {{-250, 500}, {250, 500}}, false);
    EXPECT_TRUE(indicatorNode.ActiveSelf());
    // The indicator sits on the bone that forms the offered end, here the 3-1 in the west.
    EXPECT_EQ(indicatorNode.AnchoredPosition(), f.ViewOf("31").Owner().AnchoredPosition());

    NotificationSpy spy;
    dragged.Draggable()->EndDrag({.Position = {250, 500}});
    ASSERT_EQ(spy.Count(NotificationType::GoodGuyPlayedBone), 1);
    // The assertion above guarantees a match, so the iterator can be dereferenced.
    const auto played = std::ranges::find_if(
        spy.Posts, [](const auto& post) { return post.Type == NotificationType::GoodGuyPlayedBone; });
    // Two bones on the east branch are the 6-2 laid at the start and the 2-1 just played.
    EXPECT_EQ(played->Data->Board.BranchOnSide(BranchSide::East)->Count(), 2) << "played where it was let go";
    EXPECT_FALSE(indicatorNode.ActiveSelf());
}

TEST(GameTouchHandler, AWrongFirstPlayGoesBackToTheHandAndIsTrailedWithTheHand)
{
    using N = NotificationType;
    TouchFixture f;
    SetUpTableMetrics();
    f.Game->NewGame();
    auto& data = f.Game->GameData;
    data.IsGoodGuysTurn = true;
    f.Game->MustPlayHighestBoneThisTurn = true;
    f.Refs.Assign({.BoneViews = &f.Views});
    f.Handler.SetBoneViewsDraggable(true);
    const Bone highest = GameData::HighestBoneForPlayer(data.GoodGuy);
    // Picks a bone that is certainly not the highest: the first in the hand, or the second when
    // the first is the highest.
    const Bone other = data.GoodGuy.Bones[0] == highest ? data.GoodGuy.Bones[1] : data.GoodGuy.Bones[0];

    NotificationSpy spy;
    f.DragThrough(f.ViewOf(other.Key()), {{0, 5000}, {0, 5001}});
    // Compares the whole list of posts, so a play posted besides the drop would fail here too.
    EXPECT_EQ(spy.Types(), std::vector<N> {N::GoodGuyDroppedBone});
    EXPECT_TRUE(data.Board.IsEmpty());
    EXPECT_TRUE(
        f.Trail.Contains("GTH: InvalidFirstPlay " + highest.Key() + " " + data.GoodGuy.Bones.ToString()))
        << "the hand as its keys, on one line";

    // The refused bone left the board empty, so this is still the first play, and now the required
    // bone is offered. The first bone laid becomes the Spinner.
    f.Handler.SetBoneViewsDraggable(true);
    f.DragThrough(f.ViewOf(highest.Key()), {{0, 5000}, {0, 5001}});
    EXPECT_EQ(spy.Count(N::GoodGuyPlayedBone), 1);
    EXPECT_EQ(data.Board.Spinner, highest);
}

TEST(GameTouchHandler, ReportsGesturesItCannotFollow)
{
    TouchFixture f;
    SetUpTableMetrics();
    f.Game->NewGame();
    f.Game->GameData.IsGoodGuysTurn = true;
    f.Refs.Assign({.BoneViews = &f.Views});
    f.Handler.SetBoneViewsDraggable(true);

    // A boneyard bone taken while the boneyard is closed: it is closed for good and the drag refused.
    f.Remote.Records.clear();
    BoneView& boneyardBone = *f.Views.BoneViewForBone(f.Game->GameData.Boneyard[0]);
    // With no points and no release this sends only the start of a drag, which is enough to
    // trigger the refusal.
    f.DragThrough(boneyardBone, {}, false);
    EXPECT_EQ(f.Handler.DraggedBoneView(), nullptr);
    ASSERT_EQ(f.Remote.Types(), std::vector<std::string> {"Hiding boneyard late"});
    // The reported step comes from GameTurnBloc and not from the game data's own Step.
    EXPECT_EQ(f.Remote.Records[0].Detail,
        "isBoneyardTappable:False matchUuid:" + f.Match->Uuid() +
            " step:" + std::to_string(f.GameTurnBloc.CurrentStep()));

    // A grip that belongs to no bone is reported at every stage, and the bone in hand stays held.
    f.Remote.Records.clear();
    BoneView& held = f.ViewOf(f.Game->GameData.GoodGuy.Bones[0].Key());
    f.DragThrough(held, {}, false);
    ASSERT_EQ(f.Handler.DraggedBoneView(), &held);
    // A Draggable on a node without a BoneView, so the handler can find no bone for it.
    Node bare("Bare");
    Draggable& grip = bare.AddComponent<Draggable>();
    // Stop and start are the risky calls here: a stop must not release the bone that is really
    // held, and a start must not replace it. The expected reports follow this call order.
    f.Handler.OnDragging(grip);
    f.Handler.OnStopDrag(grip);
    f.Handler.OnStartDrag(grip);
    EXPECT_EQ(f.Remote.Types(),
        (std::vector<std::string> {"boneView is null in IsDrag", "boneView is null in StoppedDrag",
            "boneView is null in StartDrag"}));
    EXPECT_EQ(f.Handler.DraggedBoneView(), &held);
}

} // namespace
} // namespace Kavelo::Testing
