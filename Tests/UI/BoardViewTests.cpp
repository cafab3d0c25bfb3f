/*
 * Drives the board's zooming, the marker over an open end and the highlight round a centre double
 * on real nodes, with time moved on by hand through the frame loop. A board is laid out first and
 * zoomed second, because the zoom works from the bounds that the layout leaves on the bone views.
 * Expected scales are worked out from the 1284 by 1400 area given to the fixture. The highlight
 * test also writes the static Board::UsesSpinner, which outlives a test and so has to be put back.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Widgets/ScrollView.h"
#include "Services/Settings/GameSettings.h"
#include "Services/Settings/SoloGameSettings.h"
#include "TableFixture.h"
#include "UI/Game/BoardLayout.h"
#include "UI/Game/BoardView.h"
#include "UI/Game/PlayIndicator.h"
#include "UI/Game/SpinnerHighlight.h"
#include "UI/Game/Zoomable.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

constexpr float W = GameLayout::BoneViewWidth;

struct BoardViewTest : testing::Test {
    TableFixture Table;
    // These references are set up in the order of declaration, and the scroll, zoom and board
    // views take the nodes above them, so the nodes have to stay first.
    Node& Area = Table.Box(Table.Root(), "Board", {642, 1500}, {1284, 1400});
    Node& Content = Area.CreateChild("Content");
    Node& BonesParent = Content.CreateChild("Bones");
    ScrollView& Scroll = Area.AddComponent<ScrollView>();
    Zoomable& Zoom = Area.AddComponent<Zoomable>(Content);
    BoardView& View = Area.AddComponent<BoardView>(
        BoardView::Parts {Zoom, Scroll, Area, Content, BonesParent, Table.Views});

    void Click() { Zoom.OnPointerClick({}); }
};

} // namespace

TEST_F(BoardViewTest, ZoomsToFitTheBoardAndCentresIt)
{
    GameData lone = WithBoard("64", {});
    BoardLayout::LayoutForGameData(lone, Table.Views, View.Center);
    View.ZoomBoardForGameData(lone, false);
    // One bone lying across: 2W by W, and the origin is already inside.
    float fit = std::min(1284 / (2 * W), 1400 / W) * 0.9f;
    // Width is the tight side: W is 144, so 1284 / 288 * 0.9 gives 4.0125, while the height alone
    // would allow 8.75.
    EXPECT_FLOAT_EQ(fit, 4.0125f);
    EXPECT_FLOAT_EQ(Zoom.Scale(), 1.6f); // never beyond the maximum
    // The minimum is cut to the same 1.6, so a board this small leaves no range to zoom in.
    EXPECT_FLOAT_EQ(Zoom.MinScale(), 1.6f);
    EXPECT_EQ(BonesParent.AnchoredPosition(), (Vec2 {0, 0}));
    EXPECT_EQ(Content.Size(), (Vec2 {2 * W, W}));

    GameData wide = WithBoard("00", {{BranchSide::East, "10 11 21 22 32 33 43 44"}});
    BoardLayout::LayoutForGameData(wide, Table.Views, View.Center);
    Rect bounds = BoardLayout::GetBoundsOfBoardBones(wide, Table.Views);
    // With true the zoom runs over time, so its result is read only after half a second; the call
    // with false above is checked at once.
    View.ZoomBoardForGameData(wide, true);
    Table.Loop.RunFrames(2);
    EXPECT_FALSE(Scroll.Horizontal()); // no panning by hand while the board moves
    Table.Loop.RunFor(Seconds(0.5));
    float expected = std::min(1284 / bounds.Width, 1400 / bounds.Height) * 0.9f;
    // The 0.3 is the lowest scale the zoom accepts, so a board too wide for it stays at 0.3
    // instead of fitting.
    EXPECT_NEAR(Zoom.Scale(), std::max(expected, 0.3f), 1e-4);
    EXPECT_EQ(BonesParent.AnchoredPosition(), -bounds.Center());
    EXPECT_TRUE(Scroll.Horizontal());
    EXPECT_TRUE(Scroll.Vertical());
}

TEST_F(BoardViewTest, ZoomStaysWithinItsLimits)
{
    // Both ends are enforced on the minimum itself: 0.1 rises to 0.3, and 2 falls to 1.6.
    Zoom.SetMinScale(0.1f);
    EXPECT_FLOAT_EQ(Zoom.MinScale(), 0.3f);
    Zoom.SetMinScale(2);
    EXPECT_FLOAT_EQ(Zoom.MinScale(), 1.6f);
    Zoom.SetMinScale(0.5f);
    Zoom.ZoomTo(0.1f, false);
    EXPECT_FLOAT_EQ(Zoom.Scale(), 0.5f);
    // NaN compares false with everything, so a plain range check can let it through; here the
    // scale must keep its last good value.
    Zoom.SetScale(std::nanf(""));
    EXPECT_FLOAT_EQ(Zoom.Scale(), 0.5f);
}

TEST_F(BoardViewTest, ADoubleTapFlipsBetweenFittingAndCloseUp)
{
    Zoom.SetMinScale(0.5f);
    Zoom.ZoomTo(1.6f, false);
    // The very first tap of the game is one tap, however early it comes.
    Click();
    Table.Loop.RunFor(Seconds(0.5));
    EXPECT_FLOAT_EQ(Zoom.Scale(), 1.6f);
    // Two seconds part the next tap from the opening one, so the two can't count as a pair.
    Table.Loop.RunFor(Seconds(2));
    Click();
    // A gap of 0.69 s still makes a pair and 0.8 s further down does not, so the limit lies
    // between them.
    Table.Loop.RunFor(Seconds(0.69));
    Click();
    // A third tap soon after does not make a second pair with the one before it.
    Table.Loop.RunFor(Seconds(0.3));
    Click();
    Table.Loop.RunFor(Seconds(0.5));
    // Had the second and third taps paired as well, the scale would be back at 1.6.
    EXPECT_FLOAT_EQ(Zoom.Scale(), 0.5f);
    // It starts the next pair instead.
    Click();
    Table.Loop.RunFor(Seconds(0.5));
    EXPECT_FLOAT_EQ(Zoom.Scale(), 1.6f);
    // Two taps too far apart do nothing.
    Click();
    Table.Loop.RunFor(Seconds(0.8));
    Click();
    Table.Loop.RunFor(Seconds(0.5));
    EXPECT_FLOAT_EQ(Zoom.Scale(), 1.6f);
}

TEST_F(BoardViewTest, ThePlayIndicatorCoversTheOpenEnd)
{
    Node& indicator = BonesParent.CreateChild("PlayIndicator");
    auto& play = indicator.AddComponent<PlayIndicator>(Table.Views);
    // Hidden first, so that the active state checked below can only come from ShowOnBranchSide.
    play.Hide();
    GameData board = WithBoard("66", {{BranchSide::East, "63"}});
    board.CalculateAll();
    BoneView& end = Table.View("63");
    end.UpdateToParentPosition(BonesParent, true);
    end.SetPosition({300, 0});
    end.SetOrientation(Orientation::TopLeft);
    play.ShowOnBranchSide(BranchSide::North, &board.Board); // no head there: nothing
    EXPECT_FALSE(indicator.ActiveSelf());
    play.ShowOnBranchSide(BranchSide::East, &board.Board);
    EXPECT_TRUE(indicator.ActiveSelf());
    EXPECT_EQ(indicator.AnchoredPosition(), (Vec2 {300, 0}));
    // TopLeft stands for a quarter turn, and the marker takes it over from the bone along with the
    // position.
    EXPECT_EQ(indicator.Rotation(), 90);
}

TEST(SpinnerHighlight, ShowsOnlyAroundTheCentreDoubleOfFivesWhenSwitchedOn)
{
    StageFixture stage;
    MemoryPreferences preferences;
    SoloGameSettings solo(preferences);
    GameSettings settings(solo);
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{"Show", ParameterType::Bool, 0}};
    controller->States = {{"Idle", nullptr, 1}};
    Node& node = stage.Root().CreateChild("Spinner");
    auto& animator = node.AddComponent<Animator>(controller);
    auto& highlight = node.AddComponent<SpinnerHighlight>(std::vector<Animator*> {&animator});
    highlight.SetDependencis(settings);
    // Kept so that the last line can restore it; the checks between are EXPECTs, which carry on
    // after a failure.
    bool usedSpinner = Board::UsesSpinner;

    const struct {
        const char* Name;
        bool Fives;
        const char* Centre;
        bool Shown;
    } cases[] = {
        {"fives with a double", true, "55", true},
        {"fives before a double", true, "53", false},
        {"draw", false, "55", false},
    };
    for (const auto& c : cases) {
        Board::UsesSpinner = c.Fives;
        highlight.UpdateWithGameData(WithBoard(c.Centre, {}));
        EXPECT_EQ(animator.GetBool("Show"), c.Shown) << c.Name;
    }
    Board::UsesSpinner = true;
    highlight.UpdateWithGameData(WithBoard("55", {}));
    // The change of setting alone has to reach the highlight, with no new board update.
    settings.UpdateState({.SpinnerHighlightEnabled = false});
    EXPECT_FALSE(animator.GetBool("Show"));
    settings.UpdateState({.SpinnerHighlightEnabled = true});
    EXPECT_TRUE(animator.GetBool("Show"));
    highlight.SetNotInGame();
    EXPECT_FALSE(animator.GetBool("Show"));
    Board::UsesSpinner = usedSpinner;
}
