/*
 * Drives a hand of bones on a simulated stage and checks how it scrolls, squeezes its outer slots
 * and lets a bone be dragged out. Deal fills the hand and leaves it laid out and touchable, so
 * each test begins with it. Gestures then arrive either as pointer events through the stage's
 * input, one frame apiece, or as direct drag calls on the hand. The fixture writes the static
 * start and stop events into one list, so their order is compared as well.
 */
#include "Engine/Graphics/Panel.h"
#include "TableFixture.h"
#include "UI/Game/Draggable.h"
#include "UI/Game/PlayerHandDragHandler.h"
#include "UI/Game/PlayersHand.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

/// The hand across the bottom of the canvas, its bones under the drag handler's node.
struct HandTest : testing::Test {
    TableFixture Table;
    // Members are built in the order they stand here and lean on one another: Area needs Table,
    // Container and Hand need Area, and Handler needs Hand. The box is centred at x 642 and 1284
    // wide, so it spans the canvas from 0 to 1284.
    Node& Area = [this]() -> Node& {
        Node& area = Table.Box(Table.Root(), "Hand", {642, 200}, {1284, 400});
        area.AddComponent<Panel>(Color::Clear());
        return area;
    }();
    Node& Container = Area.CreateChild("Bones");
    PlayersHand& Hand = Area.AddComponent<PlayersHand>(Container, Table.Views);
    PlayerHandDragHandler& Handler = Area.AddComponent<PlayerHandDragHandler>(Hand);
    std::vector<std::string> Events;
    Subscription Start = Draggable::OnStartDrag.Subscribe(
        [this](Draggable& d) { Events.push_back("start " + d.View()->Key); });
    Subscription Stop =
        Draggable::OnStopDrag.Subscribe([this](Draggable& d) { Events.push_back("stop " + d.View()->Key); });

    void Deal(std::initializer_list<const char*> keys)
    {
        GameData data;
        for (auto key : keys)
            data.GoodGuy.Bones.Add(Bone(std::string_view(key)));
        Table.Loop.RunFrames(1); // the bones start with touch off
        Hand.UpdateWithGameData(data);
        // This loop repositions the views, so Layout has to come after it to put them into their
        // slots.
        for (auto view : Hand.Bones()) {
            view->UpdateToParentPosition(Container, true);
            view->SetTouchEnabled(true);
        }
        Hand.Layout();
        Table.Loop.RunFrames(1);
    }

    void Pointer(PointerEvent::Phase phase, Vec2 canvas)
    {
        // Canvas y grows upwards while pointer y counts down from the top of a canvas 2778 high:
        // canvas y 200 is sent as 2578. The frame that follows lets the event take effect before
        // the caller checks it.
        Table.Stage.Input().Push(PointerEvent {phase, 0, {canvas.x, 2778 - canvas.y}});
        Table.Loop.RunFrames(1);
    }
    /// A canvas point on the bone at a slot.
    Vec2 OnSlot(int index) { return Hand.Bones()[size_t(index)]->Owner().WorldPosition(); }
};

const std::initializer_list<const char*> Twelve {
    "66", "65", "64", "63", "62", "61", "60", "55", "54", "53", "52", "51"};

} // namespace

TEST_F(HandTest, SlotsBeyondTheEdgeAreSqueezedSmallerAndBehind)
{
    Deal(Twelve);
    ASSERT_TRUE(Hand.CanScroll());
    float spacing = Hand.BoneSpacing();
    // The furthest centre at which a whole bone still fits. Slot 0 of twelve lies 5.5 spacings
    // left of the middle and the scroll is subtracted from that, so a scroll of edge - 5.5 *
    // spacing puts it at -edge.
    float edge = Hand.MaxHandWidth() * 0.5f - Hand.BoneWidth() * 0.5f;
    // A scroll that puts slot 0 exactly at the edge keeps it whole.
    float atEdge = spacing * 0 - spacing * 0.5f * 11 + edge;
    Hand.SetScrollPosition(atEdge);
    auto placement = Hand.PlacementForBoneViewAtIndex(0);
    EXPECT_NEAR(placement.Position.x, -edge, 1e-3);
    EXPECT_EQ(placement.Depth, 0);
    EXPECT_FLOAT_EQ(placement.Scale, 0.9f);
    EXPECT_EQ(placement.SortingLayer, "PlayersHand");
    // Three spacings and more beyond it: 60% of the hand's size, fifteen behind, half a spacing out.
    Hand.SetScrollPosition(Hand.MaxScrollPosition());
    placement = Hand.PlacementForBoneViewAtIndex(0);
    EXPECT_FLOAT_EQ(placement.Scale, 0.54f);
    EXPECT_EQ(placement.Depth, -15);
    EXPECT_NEAR(placement.Position.x, -(edge + spacing / 2), 1e-3);
    EXPECT_EQ(Hand.ToString(), "66, 65, 64, 63, 62, 61, 60, 55, 54, 53, 52, 51, ");
}

TEST_F(HandTest, AHandThatFitsDragsABoneOutAtOnce)
{
    Deal({"66", "65", "64", "63", "62", "61", "60"});
    ASSERT_FALSE(Hand.CanScroll());
    Handler.SetIsDragOutEnabled(true);
    Vec2 press = OnSlot(2);
    Pointer(PointerEvent::Phase::Down, press);
    // Sideways and hardly beyond the engine's threshold: a hand that cannot scroll still drags.
    Pointer(PointerEvent::Phase::Move, press + Vec2 {25, 0});
    // The move had no vertical part, so Vertically stands for the choice to drag a bone out, not
    // for the way the pointer went.
    EXPECT_EQ(Handler.Direction(), PlayerHandDragHandler::DragDirection::Vertically);
    EXPECT_EQ(Events, (std::vector<std::string> {"start 64"}));
    Pointer(PointerEvent::Phase::Move, press + Vec2 {25, 300});
    EXPECT_EQ(Table.View("64").Owner().WorldPosition(), (press + Vec2 {25, 300}));
    Pointer(PointerEvent::Phase::Up, press + Vec2 {25, 300});
    EXPECT_EQ(Events, (std::vector<std::string> {"start 64", "stop 64"}));
}

TEST_F(HandTest, ALongHandScrollsSidewaysAndDragsUpwards)
{
    Deal(Twelve);
    Handler.SetIsDragOutEnabled(true);
    float before = Hand.ScrollPosition();
    Vec2 press = OnSlot(5);
    Pointer(PointerEvent::Phase::Down, press);
    Pointer(PointerEvent::Phase::Move, press + Vec2 {-40, 5});
    Pointer(PointerEvent::Phase::Move, press + Vec2 {-100, 5});
    EXPECT_EQ(Handler.Direction(), PlayerHandDragHandler::DragDirection::Horizontally);
    EXPECT_GT(Hand.ScrollPosition(), before);
    Pointer(PointerEvent::Phase::Up, press + Vec2 {-100, 5});
    EXPECT_TRUE(Events.empty());

    // Looked up afresh, because the scroll above has moved the bones. Slot 6 holds "60".
    Vec2 other = OnSlot(6);
    Pointer(PointerEvent::Phase::Down, other);
    Pointer(PointerEvent::Phase::Move, other + Vec2 {3, 40});
    EXPECT_EQ(Handler.Direction(), PlayerHandDragHandler::DragDirection::Vertically);
    EXPECT_EQ(Events, (std::vector<std::string> {"start 60"}));
    // Taking drag-out away in the middle ends the bone's drag, and says so.
    Handler.SetIsDragOutEnabled(false);
    EXPECT_EQ(Events, (std::vector<std::string> {"start 60", "stop 60"}));
    // The bone's drag is already over, so the release must not report a second stop.
    Pointer(PointerEvent::Phase::Up, other + Vec2 {3, 40});
    EXPECT_EQ(Events.size(), 2u);

    // Without drag-out every gesture scrolls.
    Vec2 again = OnSlot(4);
    Pointer(PointerEvent::Phase::Down, again);
    Pointer(PointerEvent::Phase::Move, again + Vec2 {0, 100});
    EXPECT_EQ(Handler.Direction(), PlayerHandDragHandler::DragDirection::Horizontally);
    Pointer(PointerEvent::Phase::Up, again + Vec2 {0, 100});
    EXPECT_EQ(Events.size(), 2u);
}

TEST_F(HandTest, AFlingCoastsAndStopsAtTheEndOfTheRow)
{
    Deal(Twelve);
    Hand.SetScrollPosition(0);
    Hand.OnBeginDrag();
    for (int i = 0; i < 5; ++i) {
        // The hand is called directly here, so the frames between the calls supply the time over
        // which the drag takes place. Leftward deltas give a positive momentum, the direction in
        // which the scroll position grows.
        Table.Loop.RunFrames(1);
        Hand.OnDrag(PointerEventData {.Delta = {-60, 0}});
    }
    Hand.OnEndDrag();
    EXPECT_GT(Hand.Momentum(), 1000);
    Table.Loop.RunFor(Seconds(3));
    EXPECT_EQ(Hand.Momentum(), 0);
    EXPECT_FLOAT_EQ(Hand.ScrollPosition(), Hand.MaxScrollPosition());
    EXPECT_NEAR(Table.View("51").Position().x, Hand.PlacementForBoneViewAtIndex(11).Position.x, 1e-3);
}

TEST_F(HandTest, ScrollsToShowANewBoneAndStartsAgainAfterAnEmptyHand)
{
    Deal(Twelve);
    Hand.SetScrollPosition(Hand.MinScrollPosition());
    // From the lowest scroll position the last slot lies off to the right. The call scrolls until
    // that bone's right side meets the hand's right border.
    Hand.SetScrollPositionToSeeBoneViewAtPosition(11);
    float x = Hand.PlacementForBoneViewAtIndex(11).Position.x;
    EXPECT_NEAR(x + Hand.BoneWidth() / 2, Hand.MaxHandWidth() / 2, 1e-3);
    EXPECT_TRUE(Hand.Contains(Table.View("51")));
    EXPECT_FALSE(Hand.Contains(Table.View("00")));

    Hand.UpdateWithGameData(GameData {});
    // The step above left the row scrolled to its last bone, so a position of 0 after the next
    // deal shows that nothing was carried over.
    Hand.Reset();
    Deal(Twelve);
    EXPECT_EQ(Hand.ScrollPosition(), 0);
}
