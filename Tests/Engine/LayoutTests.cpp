/*
 * Lets layout components place nodes and compares the result with positions worked out by hand.
 * LayoutGroup is checked both when a frame runs it and when Arrange is called directly, and
 * SafeAreaFitter when the screen changes. Canvas y runs upwards, so a column starts at the
 * parent's upper edge and subtracts.
 */
#include "Engine/Layout/LayoutGroup.h"
#include "Engine/Layout/SafeAreaFitter.h"
#include "EngineFakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

TEST(LayoutGroup, ColumnsRunDownAndRowsRunRight)
{
    using Cross = LayoutGroup::Cross;
    StageFixture fixture;
    Node& menu = fixture.Box(fixture.Root(), "Menu", {600, 1000}, {600, 1000});
    auto& column = menu.AddComponent<LayoutGroup>(
        LayoutGroup::Axis::Column, LayoutGroup::Options {.Gap = 20, .Padding = {10, 30, 10, 0}});
    Node& title = fixture.Box(menu, "Title", {0, 0}, {300, 100});
    Node& hidden = fixture.Box(menu, "Hidden", {0, 0}, {300, 100});
    // An inactive child takes neither height nor a gap: "Start" follows the title after a single
    // gap of 20.
    hidden.SetActive(false);
    Node& start = fixture.Box(menu, "Start", {0, 0}, {500, 132});
    fixture.Loop.RunFrames(1);
    // The menu spans x 300..900 and y 500..1500; each child is centred across it.
    EXPECT_EQ(title.WorldPosition(), (Vec2 {600, 1500 - 30 - 50}));
    EXPECT_EQ(start.WorldPosition(), (Vec2 {600, 1500 - 30 - 100 - 20 - 66}));

    // A layout at rest changes nothing on screen.
    fixture.Loop.RunFrames(1);
    int rendered = fixture.Stage.FramesRendered();
    fixture.Loop.RunFrames(3);
    // If the layout marked its nodes as changed each time it ran, the stage would draw every
    // frame.
    EXPECT_EQ(fixture.Stage.FramesRendered(), rendered);

    // The new options replace the old ones entirely, padding included, so a stretched title gets
    // the full 600 units. With Justify at the end the column rests on the lower edge at 500, and
    // the last child's centre is half its 132 units above it.
    column.SetOptions({.Gap = 0, .Align = Cross::Stretch, .Justify = Cross::End});
    column.Arrange();
    EXPECT_EQ(title.Size(), (Vec2 {600, 100}));
    EXPECT_EQ(start.WorldPosition(), (Vec2 {600, 500 + 66}));

    Node& row = fixture.Box(fixture.Root(), "Row", {600, 300}, {0, 100});
    row.AddComponent<LayoutGroup>(LayoutGroup::Axis::Row,
           LayoutGroup::Options {.Gap = 10, .Align = Cross::Start, .FitContent = true})
        .Arrange();
    // With no children there is no gap to count either, so the fitted width is exactly 0.
    EXPECT_EQ(row.Size().x, 0);
    Node& a = fixture.Box(row, "A", {0, 0}, {100, 50});
    fixture.Box(row, "B", {0, 0}, {200, 100});
    row.GetComponent<LayoutGroup>()->Arrange();
    // The width is 100 + 10 + 200 = 310. The row grows around its centre at 600, so it begins at
    // 445, and "A" is centred at 495; aligned to the start, it touches the upper edge at 350.
    EXPECT_EQ(row.Size().x, 310);
    EXPECT_EQ(a.WorldPosition(), (Vec2 {600 - 155 + 50, 350 - 25}));
}

TEST(SafeAreaFitter, KeepsItsNodeOverTheSafeArea)
{
    StageFixture fixture;
    Node& safe = fixture.Root().CreateChild("Safe");
    safe.AddComponent<SafeAreaFitter>();
    EXPECT_EQ(safe.Size(), fixture.Stage.CanvasSize());

    fixture.Stage.SetScreen({{1284, 2778}, {0, 100, 1284, 2578}}); // a notch on top, a bar below
    // No frame has run since the screen changed, so the fitter has to follow at once. The lower
    // edge lies at 2778 - 100 - 2578 = 100.
    EXPECT_NEAR(safe.Size().y, 2578, 1e-2);
    EXPECT_NEAR(safe.LocalToWorld(safe.LocalRect().Min()).y, 100, 1e-2);
}
