/*
 * Drives the button, toggle, slider, scroll view and text field with pointer, key and text events,
 * as a player would. The fixture pushes each event into the stage's input dispatcher and runs one
 * frame, after which the test reads the widget's state and the values its subscribers received.
 * Most tests give a node a panel and the widget under test, then aim at canvas positions worked
 * out from the node's centre and size.
 */
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Input/InputDispatcher.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/TextField.h"
#include "Engine/Widgets/Toggle.h"
#include "Engine/Widgets/ToggleGroup.h"
#include "EngineFakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

struct WidgetFixture : StageFixture {
    Node& Canvas() { return Stage.Canvas(); }
    void Pointer(PointerEvent::Phase phase, Vec2 canvas)
    {
        // Positions are given in canvas units with y upwards, while pointer events count y
        // downwards from the top, so y is turned over: canvas 600 becomes 2178.
        Stage.Input().Push(PointerEvent {phase, 0, {canvas.x, 2778 - canvas.y}});
        Loop.RunFrames(1);
    }
    void Tap(Vec2 canvas)
    {
        Pointer(PointerEvent::Phase::Down, canvas);
        Pointer(PointerEvent::Phase::Up, canvas);
    }
    void Drag(Vec2 from, Vec2 to)
    {
        // The way is split into two moves, each in its own frame, and the release comes at the end
        // point.
        Pointer(PointerEvent::Phase::Down, from);
        Pointer(PointerEvent::Phase::Move, (from + to) / 2.0f);
        Pointer(PointerEvent::Phase::Move, to);
        Pointer(PointerEvent::Phase::Up, to);
    }
    void Type(InputEvent event)
    {
        Stage.Input().Push(std::move(event));
        Loop.RunFrames(1);
    }
};

} // namespace

TEST(Button, AnswersAPressAtOnceAndClicksOnRelease)
{
    WidgetFixture fixture;
    Node& node = fixture.Box(fixture.Canvas(), "Start", {600, 600}, {400, 132});
    node.AddComponent<Panel>();
    auto& button = node.AddComponent<Button>();
    int clicks = 0;
    auto subscription = button.Clicked.Subscribe([&] { ++clicks; });

    fixture.Pointer(PointerEvent::Phase::Down, {600, 600});
    EXPECT_TRUE(button.IsPressed());
    // The pressed scale shows after the single frame of the press, before the release.
    EXPECT_FLOAT_EQ(node.Scale().x, Button::PressedScale);
    fixture.Pointer(PointerEvent::Phase::Up, {600, 600});
    EXPECT_EQ(node.Scale(), (Vec2 {1, 1}));
    EXPECT_EQ(clicks, 1);

    // Not while it, or a canvas group above it, is not interactable.
    button.SetInteractable(false);
    fixture.Tap({600, 600});
    button.SetInteractable(true);
    // The button itself is interactable again, so what blocks this tap is the group on its
    // ancestor.
    fixture.Canvas().AddComponent<CanvasGroup>().SetInteractable(false);
    fixture.Tap({600, 600});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(node.Scale(), (Vec2 {1, 1}));
}

TEST(Toggle, AGroupKeepsOneOnAndSilentChangesTellNobody)
{
    WidgetFixture fixture;
    auto& group = fixture.Canvas().AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    std::vector<Toggle*> toggles;
    Disposables subscriptions;
    for (int i = 0; i < 3; ++i) {
        // The centres are 200, 500 and 800 and each box is 200 wide, so a tap at one centre hits
        // one toggle.
        Node& node = fixture.Box(fixture.Canvas(), "Choice", {200.0f + 300 * float(i), 500}, {200, 200});
        node.AddComponent<Panel>();
        Node& mark = node.CreateChild("Mark");
        auto& toggle = node.AddComponent<Toggle>(i == 0);
        toggle.SetMark(&mark);
        toggle.SetGroup(&group);
        // Subscribed after the group is set, so changes made during setup are not logged. The
        // index is captured by value because it moves on with the loop.
        subscriptions += toggle.ValueChanged.Subscribe(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }

    fixture.Tap({500, 500});
    // The tapped toggle reports first, then the one the group switched off.
    EXPECT_EQ(changes, (std::vector<std::string> {"1+", "0-"}));
    EXPECT_EQ(group.ActiveToggle(), toggles[1]);
    EXPECT_TRUE(toggles[1]->Owner().Find("Mark")->ActiveSelf());
    EXPECT_FALSE(toggles[0]->Owner().Find("Mark")->ActiveSelf());
    fixture.Tap({500, 500}); // the one that is on stays on
    EXPECT_TRUE(toggles[1]->IsOn());

    changes.clear();
    toggles[2]->SetIsOnWithoutNotify(true);
    // All three toggles write to this list, so it also shows that no other toggle reported a
    // change.
    EXPECT_TRUE(changes.empty());
    group.SetAllowSwitchOff(true);
    fixture.Tap({800, 500});
    // With switching off allowed, a tap turns off the toggle that is on, which the group refused
    // before.
    EXPECT_EQ(changes, (std::vector<std::string> {"2-"}));
}

TEST(Slider, FollowsThePointerAlongItsLength)
{
    WidgetFixture fixture;
    Node& node = fixture.Box(fixture.Canvas(), "Volume", {600, 600}, {1000, 100});
    node.AddComponent<Panel>();
    Node& handle = node.CreateChild("Handle");
    auto& slider = node.AddComponent<Slider>(0, 10, 5);
    slider.SetHandle(&handle);
    slider.SetWholeNumbers(true);
    std::vector<float> values;
    auto subscription = slider.ValueChanged.Subscribe([&](float v) { values.push_back(v); });

    // The slider runs from x 100 to 1100, so 350 is at 0.25. That gives 2.5 of 10, which whole
    // numbers round to 3.
    fixture.Tap({350, 600}); // a quarter of the way
    fixture.Drag({350, 600}, {2000, 600}); // beyond the end
    // A value is reported when it changes. The drag starts at 3 again, its halfway point 1175 is
    // already past the end and gives 10, and the last move stays at 10.
    EXPECT_EQ(values, (std::vector<float> {3, 10}));
    EXPECT_NEAR(handle.WorldPosition().x, 1100, 1e-3);
}

TEST(ScrollView, DragsTheContentButNeverPastItsEdges)
{
    WidgetFixture fixture;
    Node& viewport = fixture.Box(fixture.Canvas(), "Viewport", {600, 1000}, {400, 600});
    viewport.AddComponent<Panel>();
    auto& scroll = viewport.AddComponent<ScrollView>();
    Node& content = viewport.CreateChild("Content");
    // Anchor and pivot are both the top left corner, so position (0, 0) lines up the corners of
    // content and viewport. Scrolling then keeps x within -600 to 0 and y within 0 to 900.
    content.SetAnchor({0, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta({1000, 1500});
    scroll.SetContent(&content);
    EXPECT_EQ(content.AnchoredPosition(), (Vec2 {0, 0}));

    const struct {
        Vec2 Move;
        Vec2 Expected;
    } drags[] = {
        {{0, 200}, {0, 200}}, // up: shows what lies below
        {{0, 2000}, {0, 900}}, // up to the bottom edge (1500 - 600)
        {{-300, 0}, {-300, 900}},
        {{-3000, -3000}, {-600, 0}}, // to the right edge (1000 - 400), back to the top
        {{5000, 0}, {0, 0}},
    };
    // The position carries over from row to row, so the order of the rows matters: the third keeps
    // the y of 900 that the second reached.
    for (const auto& drag : drags) {
        Vec2 start {600, 1000};
        fixture.Drag(start, start + drag.Move);
        EXPECT_EQ(content.AnchoredPosition(), drag.Expected) << drag.Move.x << "," << drag.Move.y;
    }

    // A locked direction does not move; content narrower than the viewport holds to its left edge.
    scroll.SetVertical(false);
    fixture.Drag({600, 1000}, {500, 1300});
    EXPECT_EQ(content.AnchoredPosition(), (Vec2 {-100, 0}));
    content.SetSizeDelta({300, 1500});
    // Content 300 wide in a viewport of 400 has no room to scroll, so x goes from -100 back to 0.
    scroll.Clamp();
    EXPECT_EQ(content.AnchoredPosition(), (Vec2 {0, 0}));
}

TEST(TextField, TypesAtTheCaretAndSubmits)
{
    WidgetFixture fixture;
    Node& node = fixture.Box(fixture.Canvas(), "UserName", {600, 600}, {600, 132});
    node.AddComponent<Panel>();
    auto& label = node.AddComponent<Label>();
    auto& field = node.AddComponent<TextField>(label, "User name");
    field.SetCharacterLimit(6);
    std::vector<std::string> submitted;
    auto subscription =
        field.Submitted.Subscribe([&](const std::string& text) { submitted.push_back(text); });
    // While the field is empty, its label shows the placeholder.
    EXPECT_EQ(label.Text(), "User name");

    fixture.Type(TextInputEvent {"ignored"}); // no focus yet
    fixture.Tap({600, 600});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(fixture.TextInput.Open);
    // The box spans x 300 to 900 and its top is at canvas y 666, turned over as for the pointer.
    EXPECT_EQ(fixture.TextInput.Area, (Rect {300, 2778 - 666, 600, 132}));

    fixture.Type(TextInputEvent {"Zoë"});
    // The caret moves back over ë as one character, although it takes two bytes, so the backspace
    // removes the o and leaves "Zë".
    fixture.Type(KeyEvent {KeyEvent::Key::Left});
    fixture.Type(KeyEvent {KeyEvent::Key::Backspace}); // takes the o
    // The line break is dropped, and "Zë" leaves room for four of the six characters, so "oeya"
    // goes in at the caret before ë.
    fixture.Type(TextInputEvent {"oey\nabc"}); // one line, six characters at most
    EXPECT_EQ(field.Text(), "Zoeyaë");
    EXPECT_EQ(label.Text(), "Zoeyaë");
    fixture.Type(KeyEvent {KeyEvent::Key::Enter});
    EXPECT_EQ(submitted, (std::vector<std::string> {"Zoeyaë"}));
    // Enter submits and also ends the editing, which closes the platform's text input.
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(fixture.TextInput.Open);

    // A press elsewhere takes the focus away.
    fixture.Tap({600, 600});
    fixture.Tap({100, 100});
    EXPECT_FALSE(field.IsFocused());
}
