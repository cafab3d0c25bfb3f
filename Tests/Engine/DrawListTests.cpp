/*
 * Builds small node trees, asks the stage for its draw list and checks which commands come out, in
 * what order and with what pixel values. Tagged hides a number in a panel's red channel and
 * TagsInOrder reads the numbers back, so sorting tests can compare plain lists. Most expected
 * values follow one path: canvas units times the scale factor give pixels, y is flipped to run
 * down from the top, and group alphas are multiplied into the colours. The scaler and safe area
 * tests check the factor and the canvas size that this path rests on.
 */
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Graphics/RectMask.h"
#include "Engine/Graphics/SortingGroup.h"
#include "EngineFakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

/// A panel whose colour's red channel names it in the draw list.
Panel& Tagged(Node& node, int tag)
{
    // Tags are divided by 100 to fit a colour channel, so they should stay between 0 and 100 and
    // differ within a test.
    return node.AddComponent<Panel>(Color {float(tag) / 100, 0, 0, 1});
}

std::vector<int> TagsInOrder(const DrawList& list)
{
    std::vector<int> tags;
    // Rounding is needed because a tag such as 41 / 100 has no exact float value, and plain
    // truncation could yield 40. Images and gradients are other command types and leave no tag
    // here.
    for (const auto& fill : CommandsOf<FillRectCommand>(list))
        tags.push_back(int(std::lround(fill.Fill.R * 100)));
    return tags;
}

} // namespace

TEST(DrawList, IsRenderedOnlyInFramesAfterAVisibleChange)
{
    StageFixture fixture;
    Node& box = fixture.Box(fixture.Root(), "Box", {200, 200});
    auto& panel = Tagged(box, 1);
    fixture.Loop.RunFrames(3);
    EXPECT_EQ(fixture.Stage.FramesRendered(), 1);

    // The changes build on each other and their order matters: the box is recoloured before it is
    // hidden, and "Other" must exist for the check after the loop.
    const struct {
        const char* Change;
        std::function<void()> Apply;
    } changes[] = {
        {"position",
            [&] {
                box.SetAnchoredPosition({300, 300});
            }},
        {"colour", [&] { panel.SetColor(Color::White()); }},
        {"activity", [&] { box.SetActive(false); }},
        {"new child",
            [&] {
                fixture.Box(fixture.Root(), "Other", {50, 50});
            }},
        {"screen",
            [&] {
                fixture.Stage.SetScreen({{428, 926}, {}});
            }},
    };
    int rendered = 1;
    for (const auto& change : changes) {
        change.Apply();
        fixture.Loop.RunFrames(3);
        // Three frames run after each change, but the count may grow by one: the first frame draws
        // the change and the other two find nothing new.
        EXPECT_EQ(fixture.Stage.FramesRendered(), ++rendered) << change.Change;
    }
    // Setting a value to what it already is changes nothing on screen.
    fixture.Root().Find("Other")->SetAnchoredPosition({50, 50});
    fixture.Loop.RunFrames(1);
    EXPECT_EQ(fixture.Stage.FramesRendered(), rendered);
}

TEST(DrawList, PlacesNodesInScreenPixels)
{
    StageFixture fixture;
    fixture.Stage.SetScreen({{642, 1389}, {}}); // half the reference: one canvas unit is half a pixel
    Node& box = fixture.Box(fixture.Root(), "Box", {200, 300}, {100, 60});
    box.SetRotation(90);
    Tagged(box, 1);
    // The centre at canvas (200, 300) lands at pixel x 100 and 150 pixels above the bottom edge,
    // hence 1389 - 150 for y.
    auto fills = CommandsOf<FillRectCommand>(fixture.Stage.BuildDrawList());
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_NEAR(fills[0].Bounds.Center().x, 100, 1e-3);
    EXPECT_NEAR(fills[0].Bounds.Center().y, 1389 - 150, 1e-3);
    // Bounds hold the unrotated rectangle, 100 x 60 units at half scale. The quarter turn is
    // carried in Rotation alone, so width and height do not swap.
    EXPECT_NEAR(fills[0].Bounds.Width, 50, 1e-3);
    EXPECT_NEAR(fills[0].Bounds.Height, 30, 1e-3);
    EXPECT_NEAR(fills[0].Rotation, -90, 1e-3); // counter-clockwise on the canvas
}

TEST(DrawList, SortsByLayerThenOrderAcrossParents)
{
    StageFixture fixture;
    fixture.Stage.SetSortingLayers(SortingLayers({"Default", "Board", "PlayersHand", "DraggedBone"}));
    Node& hand = fixture.Box(fixture.Root(), "Hand", {600, 300});
    hand.AddComponent<SortingGroup>("PlayersHand", 0);
    Node& board = fixture.Box(fixture.Root(), "Board", {600, 1400});
    board.AddComponent<SortingGroup>("Board", 0);
    Tagged(fixture.Box(fixture.Root(), "Felt", {600, 1400}), 1);

    Node& dragged = fixture.Box(hand, "Dragged", {0, 0});
    dragged.AddComponent<SortingGroup>("DraggedBone", 0);
    Tagged(dragged, 50);
    Node& high = fixture.Box(hand, "High", {0, 0});
    // Order 5 lifts this bone above "Low", which is created later but takes order 0 from the
    // hand's group. That is why 41 follows 40.
    high.AddComponent<SortingGroup>("PlayersHand", 5);
    Tagged(high, 41);
    Tagged(fixture.Box(hand, "Low", {0, 0}), 40);
    Tagged(fixture.Box(board, "BoardBone", {0, 0}), 20);
    Node& unknown = fixture.Box(fixture.Root(), "Unknown", {0, 0});
    // A layer name that is not in the list counts as the default layer, so tag 2 lands next to the
    // felt and below the board.
    unknown.AddComponent<SortingGroup>("NoSuchLayer", 1);
    Tagged(unknown, 2);

    EXPECT_EQ(TagsInOrder(fixture.Stage.BuildDrawList()), (std::vector<int> {1, 2, 20, 40, 41, 50}));

    // Back on the default layer the bone draws in tree order, before the felt that comes after the hand.
    dragged.GetComponent<SortingGroup>()->SetLayer("Default");
    EXPECT_EQ(TagsInOrder(fixture.Stage.BuildDrawList()), (std::vector<int> {50, 1, 2, 20, 40, 41}));
}

TEST(DrawList, WhatNoGroupPlacesDrawsInTheDefaultLayerWhereverItStands)
{
    StageFixture fixture;
    // "Default" is deliberately not the first entry, so a graphic without a group must find its
    // layer by name and not by index 0.
    fixture.Stage.SetSortingLayers(SortingLayers({"Table", "Panels", "Default", "Top"}));
    Node& panel = fixture.Box(fixture.Root(), "Panel", {600, 300});
    panel.AddComponent<SortingGroup>("Panels", 0);
    Tagged(panel, 20);
    Node& top = fixture.Box(fixture.Root(), "Top", {600, 300});
    top.AddComponent<SortingGroup>("Top", 0);
    Tagged(top, 40);
    // Built before the table, so that the first layer would draw it below the table.
    Tagged(fixture.Box(fixture.Root(), "Menu", {600, 300}), 30);
    Node& table = fixture.Box(fixture.Root(), "Table", {600, 300});
    table.AddComponent<SortingGroup>("Table", 0);
    Tagged(table, 10);

    EXPECT_EQ(TagsInOrder(fixture.Stage.BuildDrawList()), (std::vector<int> {10, 20, 30, 40}));
}

TEST(DrawList, GroupAlphaMultipliesDownTheTree)
{
    StageFixture fixture;
    Node& outer = fixture.Box(fixture.Root(), "Outer", {300, 300});
    outer.AddComponent<CanvasGroup>(0.5f);
    Node& inner = fixture.Box(outer, "Inner", {0, 0});
    auto& innerGroup = inner.AddComponent<CanvasGroup>(0.5f);
    inner.AddComponent<Panel>(Color {1, 1, 1, 0.8f});
    outer.AddComponent<Image>("Banner", Color {1, 1, 1, 1});

    auto list = fixture.Stage.BuildDrawList();
    ASSERT_EQ(CommandsOf<FillRectCommand>(list).size(), 1u);
    // Both groups and the panel's own alpha multiply: 0.5 x 0.5 x 0.8 = 0.2. The image sits on the
    // outer node itself and gets that node's group once, 0.5 x 1.
    EXPECT_NEAR(CommandsOf<FillRectCommand>(list)[0].Fill.A, 0.2f, 1e-5);
    EXPECT_NEAR(CommandsOf<ImageCommand>(list)[0].Tint.A, 0.5f, 1e-5);

    // A group at zero draws nothing below it.
    innerGroup.SetAlpha(0);
    EXPECT_TRUE(CommandsOf<FillRectCommand>(fixture.Stage.BuildDrawList()).empty());
}

TEST(DrawList, MasksClipTheirSubtreeAndNothingElse)
{
    StageFixture fixture;
    Node& viewport = fixture.Box(fixture.Root(), "Viewport", {500, 500}, {200, 100});
    viewport.AddComponent<RectMask>();
    // Positions count from the parent's bottom left corner, here (400, 450), so the inner mask is
    // centred at (580, 530).
    Node& inner = fixture.Box(viewport, "Inner", {180, 80}, {100, 100});
    inner.AddComponent<RectMask>();
    Tagged(fixture.Box(inner, "Content", {0, 0}), 1);
    Tagged(fixture.Box(fixture.Root(), "Outside", {100, 100}), 2);

    // The commands are held in a local variable because the clip pointer below points into them.
    auto commands = fixture.Stage.BuildDrawList().Commands;
    // Two nested masks give one clip pair, not two: the clip carries their intersection, and the
    // viewport has no graphic of its own to clip.
    ASSERT_EQ(commands.size(), 4u);
    auto clip = std::get_if<BeginClipCommand>(&commands[0]);
    ASSERT_NE(clip, nullptr);
    // The viewport spans x 400..600 and y 450..550, the inner mask x 530..630 and y 480..580.
    EXPECT_EQ(clip->Bounds, (Rect {530, 2778 - 550, 70, 70}));
    EXPECT_TRUE(std::holds_alternative<FillRectCommand>(commands[1]));
    EXPECT_TRUE(std::holds_alternative<EndClipCommand>(commands[2]));
    EXPECT_TRUE(std::holds_alternative<FillRectCommand>(commands[3]));

    // Content wholly outside its mask is not drawn at all.
    inner.SetAnchoredPosition({1000, 1000});
    // What remains is the fill of "Outside"; the begin and end of the empty clip are left out too.
    EXPECT_EQ(fixture.Stage.BuildDrawList().Commands.size(), 1u);
}

TEST(DrawList, NineSliceBordersScaleToTheScreen)
{
    StageFixture fixture;
    fixture.Stage.SetScreen({{642, 1389}, {}});
    auto& image = fixture.Box(fixture.Root(), "Button", {300, 300}, {400, 132}).AddComponent<Image>("Button");
    image.SetNineSlice({20, 20, 20, 20}, 2);
    auto images = CommandsOf<ImageCommand>(fixture.Stage.BuildDrawList());
    ASSERT_EQ(images.size(), 1u);
    // The source insets are in the picture's own pixels and the screen insets are scaled. They
    // read the same here because the factors 2 and 0.5 cancel.
    EXPECT_EQ(images[0].SliceSource, (Insets {20, 20, 20, 20}));
    EXPECT_EQ(images[0].SliceScreen, (Insets {20, 20, 20, 20})); // 20 units x 2 canvas units x 0.5 px
}

TEST(CanvasScaler, BlendsWidthAndHeightInPowersOfTwo)
{
    // Match 0 follows the width, 1 the height, and values between average the two ratios as
    // exponents of two. Half width at match 0.5 gives 2^(-0.5) = 0.7071, where a plain mean would
    // give 0.75. Double width with half height gives exponents 1 and -1, which cancel to a factor
    // of 1.
    const struct {
        Vec2 Screen;
        float Match;
        float Factor;
    } cases[] = {
        {{1284, 2778}, 0.5f, 1},
        {{642, 2778}, 0, 0.5f},
        {{642, 2778}, 1, 1},
        {{642, 2778}, 0.5f, 0.70710678f},
        {{2568, 1389}, 0.5f, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CanvasScaler({{1284, 2778}, c.Match}).ScaleFactor(c.Screen), c.Factor, 1e-5)
            << c.Screen.x << "x" << c.Screen.y << " match " << c.Match;
}

TEST(Stage, SafeAreaIsGivenInCanvasSpace)
{
    StageFixture fixture;
    // Match 0 makes the width decide alone: 642 / 1284 = 0.5. The canvas is then 1500 / 0.5 = 3000
    // units high, taller than the reference.
    fixture.Stage.SetScaler({{1284, 2778}, 0});
    fixture.Stage.SetScreen({{642, 1500}, {0, 50, 642, 1400}}); // a notch of 50 px on top, 50 below
    EXPECT_NEAR(fixture.Stage.ScaleFactor(), 0.5f, 1e-6);
    EXPECT_EQ(fixture.Stage.CanvasSize(), (Vec2 {1284, 3000}));
    // The screen rectangle counts y from the top and the canvas from the bottom. The gap below is
    // 1500 - 50 - 1400 = 50 pixels, so y is 100 units, and 1400 pixels become 2800 units.
    EXPECT_EQ(fixture.Stage.SafeArea(), (Rect {0, 100, 1284, 2800}));
}

TEST(DrawList, PanelsFillSolidWithALinearOrARadialGradient)
{
    StageFixture fixture;
    fixture.Stage.SetScreen({{642, 1389}, {}});
    Node& felt = fixture.Box(fixture.Root(), "Felt", {642, 1389}, {1284, 2778});
    auto& panel = felt.AddComponent<Panel>(Color::FromHex(0x1C7A6C), 24);
    felt.AddComponent<CanvasGroup>(0.5f);
    Rect screen {0, 0, 642, 1389};

    auto solid = CommandsOf<FillRectCommand>(fixture.Stage.BuildDrawList());
    ASSERT_EQ(solid.size(), 1u);
    // At half scale the corner radius 24 becomes 12, and the group's 0.5 goes into the colour's
    // alpha.
    EXPECT_EQ(solid[0], (FillRectCommand {screen, Color::FromHex(0x1C7A6C, 0.5f), 12, 0}));

    panel.SetGradient(Color::FromHex(0x0E4743), false);
    auto linear = CommandsOf<GradientRectCommand>(fixture.Stage.BuildDrawList());
    ASSERT_EQ(linear.size(), 1u);
    // The group alpha has to reach both ends of the gradient, or the fade would be uneven across
    // the panel.
    EXPECT_EQ(linear[0],
        (GradientRectCommand {
            screen, Color::FromHex(0x1C7A6C, 0.5f), Color::FromHex(0x0E4743, 0.5f), false, 12, 0}));

    panel.SetRadialGradient(Color::FromHex(0x0E4743), {0.5f, 0.4f}, 1000);
    auto radial = CommandsOf<RadialGradientCommand>(fixture.Stage.BuildDrawList());
    ASSERT_EQ(radial.size(), 1u);
    // The centre stays a fraction of the rectangle and is not scaled, while the radius is a
    // length: 1000 units become 500 pixels.
    EXPECT_EQ(radial[0],
        (RadialGradientCommand {
            screen, Color::FromHex(0x1C7A6C, 0.5f), Color::FromHex(0x0E4743, 0.5f), {0.5f, 0.4f}, 500}));
}
