/*
 * Feeds pointer events to a stage and checks which component hears which event, and in what order.
 * Catcher and ClickCatcher write their calls into the fixture's Log; InputFixture turns canvas
 * points into screen pixels, pushes one event and runs one frame. A press picks the topmost
 * graphic, then the nearest handler up the tree, and that handler keeps the gesture until the
 * release or a cancel. The positions are chosen around two limits: the distance at which a tap
 * becomes a drag, and the edges of the pressed node.
 */
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Input/InputDispatcher.h"
#include "EngineFakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

/// Handles every pointer event and writes it down with its name.
class Catcher : public Component,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler {
public:
    Catcher(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) { }
    void OnPointerDown(const PointerEventData&) override { _log.push_back(_name + ".Down"); }
    void OnPointerUp(const PointerEventData&) override { _log.push_back(_name + ".Up"); }
    void OnPointerClick(const PointerEventData&) override { _log.push_back(_name + ".Click"); }
    void OnBeginDrag(const PointerEventData&) override { _log.push_back(_name + ".BeginDrag"); }
    void OnDrag(const PointerEventData& pointer) override
    {
        _log.push_back(_name + ".Drag");
        // Kept so that a test can tell movement since the previous event from movement since the
        // press.
        LastDelta = pointer.Delta;
    }
    void OnEndDrag(const PointerEventData&) override { _log.push_back(_name + ".EndDrag"); }
    Vec2 LastDelta {};

private:
    std::vector<std::string>& _log;
    std::string _name;
};

/// Clicks only.
class ClickCatcher : public Component, public IPointerClickHandler {
public:
    explicit ClickCatcher(std::vector<std::string>& log) : _log(log) { }
    void OnPointerClick(const PointerEventData&) override { _log.push_back("Click"); }

private:
    std::vector<std::string>& _log;
};

// Log belongs to the derived fixture and is destroyed before the stage in the base. Components
// used here must therefore not write to it while the scene is torn down.
struct InputFixture : StageFixture {
    std::vector<std::string> Log;

    /// Canvas points, as the fixture's screen is the reference canvas.
    void Pointer(PointerEvent::Phase phase, Vec2 canvas, int64_t pointer = 0)
    {
        // Events arrive in screen pixels with y running down, so canvas y 500 is sent as 2278. A
        // frame runs after each event, so several events never share one frame.
        Stage.Input().Push(PointerEvent {phase, pointer, {canvas.x, 2778 - canvas.y}});
        Loop.RunFrames(1);
    }
    void Tap(Vec2 canvas)
    {
        Pointer(PointerEvent::Phase::Down, canvas);
        Pointer(PointerEvent::Phase::Up, canvas);
    }
};

using Phase = PointerEvent::Phase;

} // namespace

TEST(PointerInput, TheTopmostGraphicTakesThePointerAndBubblesUp)
{
    InputFixture fixture;
    fixture.Stage.SetSortingLayers(SortingLayers({"Default", "Overlay"}));
    Node& overlay = fixture.Box(fixture.Root(), "Overlay", {500, 500}, {300, 300});
    overlay.AddComponent<SortingGroup>("Overlay", 0);
    overlay.AddComponent<Panel>();
    overlay.AddComponent<Catcher>(fixture.Log, "overlay");
    // Later in the tree, but on a lower layer: drawn below the overlay.
    Node& button = fixture.Box(fixture.Root(), "Button", {500, 500}, {300, 300});
    // The button has handlers but no graphic, so it cannot be hit itself; it hears a tap through
    // its children's panels.
    button.AddComponent<Catcher>(fixture.Log, "button");
    Node& icon = fixture.Box(button, "Icon", {150, 150}, {50, 50});
    icon.AddComponent<Panel>();
    // The button's lower left corner is (350, 350), which puts this child at (500, 150), well
    // below the button's lower edge at 350.
    Node& far = fixture.Box(button, "Far", {150, -200}, {50, 50});
    far.AddComponent<Panel>();

    // HitTest returns the node of the graphic, not of the handler that would take the event. No
    // frame has run yet, so it works on the tree as it stands.
    EXPECT_EQ(fixture.Stage.Dispatcher().HitTest({500, 2778 - 500}), &overlay);
    overlay.SetActive(false);
    EXPECT_EQ(fixture.Stage.Dispatcher().HitTest({500, 2778 - 500}), &icon);
    fixture.Tap({500, 500}); // the icon has no handler: its parent button takes the tap
    fixture.Tap({500, 150}); // a child outside its parent's rectangle is hit as well
    icon.GetComponent<Panel>()->SetRaycastTarget(false);
    fixture.Tap({500, 500}); // nothing to hit now
    EXPECT_EQ(fixture.Log,
        (std::vector<std::string> {
            "button.Down", "button.Up", "button.Click", "button.Down", "button.Up", "button.Click"}));

    // A canvas group that does not block raycasts lets the pointer through its subtree.
    overlay.SetActive(true);
    overlay.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    icon.GetComponent<Panel>()->SetRaycastTarget(true);
    // The overlay is drawn on top again, but its own panel lies within the group that lets
    // pointers through, so the icon below is found.
    EXPECT_EQ(fixture.Stage.Dispatcher().HitTest({500, 2778 - 500}), &icon);
}

TEST(PointerInput, ADragBeginsOnlyPastTheThreshold)
{
    InputFixture fixture;
    Node& bone = fixture.Box(fixture.Root(), "Bone", {500, 500}, {200, 200});
    bone.AddComponent<Panel>();
    auto& catcher = bone.AddComponent<Catcher>(fixture.Log, "bone");

    fixture.Pointer(Phase::Down, {500, 500});
    // The distance is the straight line from the press: the root of 10 x 10 + 15 x 15 is about 18.
    fixture.Pointer(Phase::Move, {510, 515}); // 18 units: still a tap
    fixture.Pointer(Phase::Up, {510, 515});
    EXPECT_EQ(fixture.Log, (std::vector<std::string> {"bone.Down", "bone.Up", "bone.Click"}));

    fixture.Log.clear();
    fixture.Pointer(Phase::Down, {500, 500});
    fixture.Pointer(Phase::Move, {500, 524}); // 24 units: a drag
    fixture.Pointer(Phase::Move, {500, 600});
    fixture.Pointer(Phase::Up, {500, 600});
    // The move that crosses the threshold sends BeginDrag and also a first Drag. The drag ends
    // before the pointer goes up, and no click follows although the press and the release have the
    // same handler.
    EXPECT_EQ(fixture.Log,
        (std::vector<std::string> {
            "bone.Down", "bone.BeginDrag", "bone.Drag", "bone.Drag", "bone.EndDrag", "bone.Up"}));
    // The delta covers the last move alone, 600 - 524 = 76, and is positive upwards as on the
    // canvas. Counted from the press it would be 100.
    EXPECT_EQ(catcher.LastDelta, (Vec2 {0, 76}));
}

TEST(PointerInput, ASecondFingerChangesNothing)
{
    InputFixture fixture;
    Node& bone = fixture.Box(fixture.Root(), "Bone", {500, 500}, {200, 200});
    bone.AddComponent<Panel>();
    bone.AddComponent<Catcher>(fixture.Log, "bone");

    fixture.Pointer(Phase::Down, {500, 500}, 1);
    // The second finger also lands on the bone, so it is ignored because a gesture is running, not
    // because it misses. Its long move would otherwise begin a drag, and its release would end the
    // press.
    fixture.Pointer(Phase::Down, {450, 450}, 2);
    fixture.Pointer(Phase::Move, {500, 900}, 2);
    fixture.Pointer(Phase::Up, {500, 900}, 2);
    fixture.Pointer(Phase::Up, {500, 500}, 1);
    EXPECT_EQ(fixture.Log, (std::vector<std::string> {"bone.Down", "bone.Up", "bone.Click"}));
}

TEST(PointerInput, ALostPointerEndsItsGestureWithoutAClick)
{
    InputFixture fixture;
    Node& bone = fixture.Box(fixture.Root(), "Bone", {500, 500}, {200, 200});
    bone.AddComponent<Panel>();
    bone.AddComponent<Catcher>(fixture.Log, "bone");

    fixture.Pointer(Phase::Down, {500, 500});
    fixture.Pointer(Phase::Move, {500, 700});
    // A cancel closes whatever was opened, the drag first and then the press, so a handler that
    // set something up on Down or BeginDrag can still undo it.
    fixture.Pointer(Phase::Cancel, {500, 700});
    fixture.Pointer(Phase::Move, {500, 800}); // no gesture any more
    EXPECT_EQ(fixture.Log,
        (std::vector<std::string> {"bone.Down", "bone.BeginDrag", "bone.Drag", "bone.EndDrag", "bone.Up"}));
    EXPECT_FALSE(fixture.Stage.Dispatcher().IsPressed());

    fixture.Log.clear();
    fixture.Pointer(Phase::Down, {500, 500});
    // The pointer is still on the bone and has not moved, so a release here would click; a cancel
    // must not.
    fixture.Pointer(Phase::Cancel, {500, 500});
    EXPECT_EQ(fixture.Log, (std::vector<std::string> {"bone.Down", "bone.Up"}));
}

TEST(PointerInput, AClickNeedsTheReleaseOverThePressedHandler)
{
    InputFixture fixture;
    Node& button = fixture.Box(fixture.Root(), "Button", {500, 500}, {200, 200});
    button.AddComponent<Panel>();
    button.AddComponent<ClickCatcher>(fixture.Log);

    // Without a drag handler, slipping far is no drag; releasing outside is no click.
    fixture.Pointer(Phase::Down, {500, 500});
    fixture.Pointer(Phase::Move, {500, 900});
    fixture.Pointer(Phase::Up, {500, 900});
    fixture.Pointer(Phase::Down, {500, 500});
    // The slip is about 85 units, far past the drag threshold, yet (560, 560) is still inside the
    // button, which reaches to 600. This second gesture earns the one click in the log.
    fixture.Pointer(Phase::Move, {560, 560});
    fixture.Pointer(Phase::Up, {560, 560});
    EXPECT_EQ(fixture.Log, (std::vector<std::string> {"Click"}));
}
