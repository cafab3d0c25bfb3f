/*
 * Checks a single bone view from its place in the set of 28 through its drawing, highlighting and
 * dragging. Property changes mark a view as needing layout, and the drawing catches up on the next
 * frame or at once through ForceUpdate, so the tests do one or the other before they read sprites.
 * Highlights end by animation time and report through a callback. Touch goes through the stage's
 * real input queue, and the static Draggable events tell what came of it.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Input/InputDispatcher.h"
#include "TableFixture.h"
#include "UI/Game/Draggable.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

struct BoneViewTest : testing::Test {
    TableFixture Table;

    // Tests give points with y counted upwards, while the input counts from the top of a canvas
    // 2778 high: 1489 goes in as 1289, and the middle, 1389, stays the same. The frame that
    // follows lets each event be handled before the next one is pushed.
    void Pointer(PointerEvent::Phase phase, Vec2 canvas)
    {
        Table.Stage.Input().Push(PointerEvent {phase, 0, {canvas.x, 2778 - canvas.y}});
        Table.Loop.RunFrames(1);
    }
};

/// Counts the bones' drag events while it lives.
struct DragLog {
    // Declared before the subscriptions because their callbacks write to it: members are destroyed
    // in reverse order, so the subscriptions go first. The callbacks hold this object's address,
    // so a log must stay where it was made.
    std::vector<std::string> Events;
    Subscription Start = Draggable::OnStartDrag.Subscribe([this](Draggable& d) { Add("start", d); });
    Subscription Move = Draggable::OnDragging.Subscribe([this](Draggable& d) { Add("drag", d); });
    Subscription Stop = Draggable::OnStopDrag.Subscribe([this](Draggable& d) { Add("stop", d); });
    Subscription Tap = Draggable::OnTap.Subscribe([this](Draggable& d) { Add("tap", d); });
    // Entries keep the order of arrival and read like "start 63", so one comparison checks both
    // the sequence and the bone.
    void Add(const char* what, Draggable& draggable)
    {
        Events.push_back(std::string(what) + " " + draggable.View()->Key);
    }
};

} // namespace

TEST_F(BoneViewTest, TheSetGetsItsPipsInChildOrderAndIsFoundByKey)
{
    const auto& values = Table.Views.Values();
    // 28 is the number of different pairs of the values 0 to 6, doubles included: 7 * 8 / 2.
    ASSERT_EQ(values.size(), 28u);
    EXPECT_EQ(values[0]->Key, "00");
    EXPECT_EQ(values[1]->Key, "10");
    EXPECT_EQ(values[27]->Key, "66");
    EXPECT_EQ(&values[3]->Owner(), &Table.BonesNode.Child(3));
    EXPECT_EQ(Table.Views.BoneViewForBone(Bone(6, 3)), &Table.View("63"));
    // The two placeholder bones have no view, so code that looks up a bone which may be one of
    // them has to expect null.
    EXPECT_EQ(Table.Views.BoneViewForBone(Bone::EmptySpinner), nullptr);
    EXPECT_EQ(Table.Views.BoneViewForBone(Bone::BoneyardSpace), nullptr);
    EXPECT_EQ(Table.View("63").TopValue, 6);
    EXPECT_EQ(Table.View("63").BottomValue, 3);
}

TEST_F(BoneViewTest, ASetThatIsNotComplete)
{
    // One bone instead of 28: the set refuses at the moment the component is added, not at the
    // first lookup.
    Node& bones = Table.Root().CreateChild("Short");
    BoneViewTemplate().Instantiate(bones);
    EXPECT_THROW(bones.AddComponent<BoneViews>(), InvalidOperationException);
}

TEST_F(BoneViewTest, PropertiesWriteTheNodeAndBothCanvases)
{
    BoneView& view = Table.View("52");
    view.SetDepth(10);
    view.SetSortingLayer("BoneOnBoard");
    // One depth sets two orders, so bones on neighbouring depths share one: depth 10 fills 10 and
    // 9, depth 11 would fill 11 and 10.
    auto groups = view.Owner().GetComponentsInChildren<SortingGroup>(true);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->Order(), 10);
    EXPECT_EQ(groups[1]->Order(), 9); // the edge and the shadow lie behind the face
    EXPECT_EQ(groups[1]->Layer(), "BoneOnBoard");
    view.SetScale(0.5f);
    EXPECT_EQ(view.Owner().Scale(), (Vec2 {0.5f, 0.5f}));
    view.SetPipsColor(0.3f);
    EXPECT_FLOAT_EQ(view.PipsColor(), 0.3f);
    view.SetAlpha(0.2f);
    view.ResetAlphaAndTint();
    EXPECT_EQ(view.Alpha(), 1);
    EXPECT_EQ(view.PipsColor(), 1);

    // The setters above may have asked for a layout; the frame clears that, so the flag read next
    // tells about SetFacing alone.
    Table.Loop.RunFrames(1);
    EXPECT_FALSE(view.NeedsLayout());
    view.SetFacing(BoneView::FacingMode::FaceUp); // unchanged: nothing to draw again
    EXPECT_FALSE(view.NeedsLayout());
    view.SetFacing(BoneView::FacingMode::FaceDown);
    EXPECT_TRUE(view.NeedsLayout());

    BoneView::PlacementInfo placement {{30, 40}, "PlayersHand", 3, 0.9f};
    // A placement replaces position, layer, depth and scale together, so the depth of 10 and the
    // scale of 0.5 set earlier must not show through.
    view.UpdateWithPlacement(placement);
    auto current = view.CurrentPlacement();
    EXPECT_EQ(current.Position, placement.Position);
    EXPECT_EQ(current.SortingLayer, "PlayersHand");
    EXPECT_EQ(current.Depth, 3);
    EXPECT_FLOAT_EQ(current.Scale, 0.9f);
}

TEST_F(BoneViewTest, DrawsTheSpritesForItsWayAndPipTheme)
{
    const struct {
        int Pips;
        Orientation Way;
        bool Colored;
        const char* Sprite;
        float Rotation;
    } cases[] = {
        {6, Orientation::TopRight, true, "Pip6-C-EW", 0}, // a coloured six lying across: its own drawing
        {4, Orientation::TopLeft, false, "Pip4", -90}, // a four just turns upright
        {0, Orientation::TopDown, true, "Blank", 180},
        {2, Orientation::TopLeft, false, "Pip2-EW", -180},
        {3, Orientation::TopDown, true, "Pip3-C", 180},
        {5, Orientation::TopRight, true, "Pip5-C", 90},
    };
    for (const auto& c : cases) {
        // The name is built from the pips, then "-C" for colour, then "-EW" for pips with a
        // drawing of their own for lying across. Other pips are turned back against the bone:
        // TopLeft is 90, so a four gets -90; TopRight is 270, so a five gets 90, the same as -270.
        auto sprite = BoneView::PipSpriteFor(c.Pips, c.Way, c.Colored);
        EXPECT_EQ(sprite.Name, c.Sprite) << c.Pips;
        EXPECT_EQ(sprite.Rotation, c.Rotation) << c.Pips;
    }

    BoneView& view = Table.View("64");
    view.SetOrientation(Orientation::TopRight);
    view.ForceUpdate();
    EXPECT_EQ(view.FaceSprite(), "BoneFace-EW");
    EXPECT_EQ(view.TopPipSprite(), "Pip6-C-EW");
    EXPECT_EQ(view.BottomPipSprite(), "Pip4-C");
    EXPECT_EQ(view.Owner().Rotation(), 270);
    EXPECT_EQ(view.Owner().Find("Background")->Rotation(), 180);

    // A tween turning the bone changes the drawing once it crosses into another way.
    view.SetRotation(200);
    view.ForceUpdate();
    EXPECT_EQ(view.Orientation(), Orientation::TopDown);
    EXPECT_EQ(view.FaceSprite(), "BoneFace-NS");

    view.SetFacing(BoneView::FacingMode::FaceDown);
    view.ForceUpdate();
    EXPECT_FALSE(view.Owner().Find("Pips")->ActiveSelf());
    EXPECT_TRUE(view.Owner().Find("BackMark")->ActiveSelf());
}

TEST(BoneViewStatics, OrientationRangesAndOpponentDepths)
{
    const struct {
        float Degrees;
        Orientation Way;
    } cases[] = {{0, Orientation::TopUp}, {44.9f, Orientation::TopUp}, {45, Orientation::TopLeft},
        {135, Orientation::TopDown}, {225, Orientation::TopRight}, {315, Orientation::TopRight},
        {315.5f, Orientation::TopUp}};
    // A range starts on its lower edge, so 45 is already TopLeft, but TopRight keeps both of its
    // edges and 315 does not yet count as TopUp.
    for (const auto& c : cases)
        EXPECT_EQ(BoneView::OrientationForRotation(c.Degrees), c.Way) << c.Degrees;
    EXPECT_EQ(BoneView::GetOpponentBoneDepth(6), 0);
    // The three points fit a step of 3 for each full 7: 6 gives 0, 7 gives 3 and 14 gives 6. As a
    // bone fills its depth and the one below, steps of 3 share no order.
    EXPECT_EQ(BoneView::GetOpponentBoneDepth(7), 3);
    EXPECT_EQ(BoneView::GetOpponentBoneDepth(14), 6);
}

TEST_F(BoneViewTest, HighlightsTheHalfThatShowsTheValueAndReportsItsEndOnce)
{
    const struct {
        const char* Key;
        int Value;
        bool AnimateDouble;
        int Type;
    } cases[] = {
        {"55", 5, false, 3}, // a double of its own value: the whole bone
        {"52", 2, false, 2}, // the bottom half
        {"52", 5, false, 1}, {"52", 2, true, 3}, // asked for the whole bone
    };
    for (const auto& c : cases) {
        BoneView& view = Table.View(c.Key);
        int completed = 0;
        view.HighlightValue(c.Value, c.AnimateDouble, [&] { ++completed; });
        auto& animator = *view.Owner().Find("Highlight")->GetComponent<Animator>();
        // State picks the part that lights up: 1 for the top half, 2 for the bottom half and 3 for
        // the whole bone. It is set by the call itself, before any frame has run.
        EXPECT_EQ(animator.GetInteger("State"), c.Type) << c.Key << " " << c.Value;
        Table.Loop.RunFor(Seconds(0.2));
        EXPECT_EQ(completed, 0);
        Table.Loop.RunFor(Seconds(1.5));
        EXPECT_EQ(completed, 1) << c.Key << " " << c.Value;
        // The return to Idle matters here because the cases use the same "52" view three times in
        // a row.
        EXPECT_TRUE(animator.IsInState("Idle"));
    }

    BoneView& view = Table.View("31");
    int completed = 0;
    view.HighlightValue(3, false, [&] { ++completed; });
    Table.Loop.RunFor(Seconds(0.3));
    view.CancelHighlight();
    // Cancelling reports the end at once, so whoever waits on the callback isn't left hanging; the
    // two seconds after it show that the clip's own end adds no second call.
    EXPECT_EQ(completed, 1);
    Table.Loop.RunFor(Seconds(2));
    EXPECT_EQ(completed, 1);
}

TEST_F(BoneViewTest, TouchFollowsTheFingerAndCanBeTakenAway)
{
    DragLog log;
    BoneView& view = Table.View("63");
    // The canvas is 1284 by 2778, so its middle is the point 642, 1389 that the pointer presses
    // below.
    view.Owner().SetAnchoredPosition({0, 0}); // the middle of the canvas
    Table.Loop.RunFrames(1);

    // Touch is off from the start: a tap raises nothing.
    Pointer(PointerEvent::Phase::Down, {642, 1389});
    Pointer(PointerEvent::Phase::Up, {642, 1389});
    EXPECT_TRUE(log.Events.empty());

    view.SetTouchEnabled(true);
    Pointer(PointerEvent::Phase::Down, {642, 1389});
    Pointer(PointerEvent::Phase::Up, {642, 1389});
    EXPECT_EQ(log.Events, (std::vector<std::string> {"tap 63"}));

    log.Events.clear();
    Pointer(PointerEvent::Phase::Down, {642, 1389});
    Pointer(PointerEvent::Phase::Move, {642, 1489});
    Pointer(PointerEvent::Phase::Move, {700, 1600});
    EXPECT_EQ(view.Owner().WorldPosition(), (Vec2 {700, 1600}));
    Pointer(PointerEvent::Phase::Up, {700, 1600});
    // The first move yields both a start and a drag, so two moves make three entries before the
    // stop.
    EXPECT_EQ(log.Events, (std::vector<std::string> {"start 63", "drag 63", "drag 63", "stop 63"}));

    // Turning touch off in the middle of a drag ends it without a word.
    log.Events.clear();
    Pointer(PointerEvent::Phase::Down, {700, 1600});
    Pointer(PointerEvent::Phase::Move, {700, 1700});
    // A listener gets no stop event for a drag ended this way, so anything it began on start has
    // to be undone by the code that turns touch off.
    view.SetTouchEnabled(false);
    Pointer(PointerEvent::Phase::Move, {700, 1800});
    Pointer(PointerEvent::Phase::Up, {700, 1800});
    EXPECT_EQ(log.Events, (std::vector<std::string> {"start 63", "drag 63"}));
}
