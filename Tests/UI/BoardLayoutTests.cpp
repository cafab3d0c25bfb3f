#include "TableFixture.h"
#include "Tools/Diagnostics/Remote.h"
#include "UI/Game/BoardLayout.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

constexpr float W = GameLayout::BoneViewWidth;
const Vec2 Centre {100, 50};

struct Placed {
    const char* Key;
    Vec2 Position; // in bone widths from the centre
    Orientation Way;
};

struct BoardLayoutTest : testing::Test {
    TableFixture Table;

    void ExpectLaidOut(const GameData& board, std::initializer_list<Placed> expected, const char* name)
    {
        BoardLayout::LayoutForGameData(board, Table.Views, Centre);
        for (const auto& bone : expected) {
            const BoneView& view = Table.View(bone.Key);
            Vec2 at = (view.LayoutTestPosition - Centre) / W;
            EXPECT_NEAR(at.x, bone.Position.x, 1e-4) << name << " " << bone.Key;
            EXPECT_NEAR(at.y, bone.Position.y, 1e-4) << name << " " << bone.Key;
            EXPECT_EQ(view.LayoutTestOrientation, bone.Way) << name << " " << bone.Key;
        }
    }

    /// No two bones of the board cover the same ground.
    void ExpectNoOverlaps(const GameData& board, const char* name)
    {
        auto bones = board.Board.GetBones();
        for (size_t i = 0; i < bones.size(); ++i)
            for (size_t j = i + 1; j < bones.size(); ++j) {
                const BoneView& a = *Table.Views.BoneViewForBone(bones[i]);
                const BoneView& b = *Table.Views.BoneViewForBone(bones[j]);
                Rect overlap = a.RectForPositionOnBoard(a.LayoutTestPosition)
                                   .Intersect(b.RectForPositionOnBoard(b.LayoutTestPosition));
                EXPECT_LT(overlap.Width * overlap.Height, 1.0f) << name << ": " << a.Key << " and " << b.Key;
            }
    }
};

} // namespace

TEST_F(BoardLayoutTest, ArmsLeaveTheCentreEndToEndOrAcrossDoubles)
{
    using enum BranchSide;
    using enum Orientation;
    // A lone bone lies across the table; East takes its top, West its bottom.
    ExpectLaidOut(WithBoard("64", {}), {{"64", {0, 0}, TopRight}}, "lone bone");
    ExpectLaidOut(WithBoard("64", {{East, "62"}, {West, "43"}}),
        {{"64", {0, 0}, TopRight}, {"62", {2, 0}, TopLeft}, {"43", {-2, 0}, TopRight}}, "line");
    // A double centre stands upright; North and South leave its ends, East and West its sides.
    ExpectLaidOut(WithBoard("55", {{East, "53"}, {West, "52"}, {North, "51"}, {South, "54"}}),
        {{"55", {0, 0}, TopUp}, {"53", {1.5f, 0}, TopLeft}, {"52", {-1.5f, 0}, TopRight},
            {"51", {0, 2}, TopDown}, {"54", {0, -2}, TopUp}},
        "double centre");
    // A double in an arm lies across it, half a bone nearer on both sides.
    ExpectLaidOut(WithBoard("63", {{East, "66 61"}, {West, "33 32"}}),
        {{"66", {1.5f, 0}, TopUp}, {"61", {3, 0}, TopLeft}, {"33", {-1.5f, 0}, TopDown},
            {"32", {-3, 0}, TopRight}},
        "doubles in arms");
    // The half that matches the open end faces the bone before it, whichever half it is.
    ExpectLaidOut(WithBoard("66", {{North, "64 43"}, {South, "62 21"}}),
        {{"64", {0, 2}, TopDown}, {"43", {0, 4}, TopDown}, {"62", {0, -2}, TopUp}, {"21", {0, -4}, TopUp}},
        "north and south");
}

TEST_F(BoardLayoutTest, LongArmsCoilToTheLeftInsideTheirShare)
{
    using enum BranchSide;
    const struct {
        const char* Name;
        GameData Board;
    } cases[] = {
        {"long east", WithBoard("65", {{East, "64 43 32 21 10 50 54 44 42 22 20 30 33 31 11 51 55 53"}})},
        {"long west", WithBoard("65", {{West, "54 43 32 21 10 60 64 44 42 22 20 30 33 31 11 61 66 63"}})},
        {"four arms",
            WithBoard("66",
                {{East, "65 54 43 32 21"}, {West, "64 44 42 22 20 00 10"}, {North, "63 33 31 11 51"},
                    {South, "62 52 55 53 30"}})},
        {"line both ways",
            WithBoard("00", {{East, "10 11 21 22 32 33 43 44"}, {West, "20 52 55 65 66 61 51"}})},
    };
    for (const auto& c : cases) {
        BoardLayout::LayoutForGameData(c.Board, Table.Views, Centre);
        ExpectNoOverlaps(c.Board, c.Name);
        Rect bounds = BoardLayout::GetBoundsOfBoardBones(c.Board, Table.Views);
        // Coiled rather than one long line: never more than 13 bone widths from the centre.
        EXPECT_LE(bounds.Width, 26 * W) << c.Name;
        EXPECT_LE(bounds.Height, 26 * W) << c.Name;
    }
    // The long East arm runs right, then turns up: its last bones no longer lie on the centre line.
    GameData east = cases[0].Board;
    BoardLayout::LayoutForGameData(east, Table.Views, Centre);
    EXPECT_NE(Table.View("53").LayoutTestPosition.y, Centre.y);
    EXPECT_GT(Table.View("64").LayoutTestPosition.x, Centre.x);
}

TEST_F(BoardLayoutTest, TurningAnArmMovesItsBoneRoundThePreviousEnd)
{
    using enum BranchSide;
    GameData board = WithBoard("64", {{East, "62 21"}, {North, ""}});
    BoardLayout::LayoutForGameData(board, Table.Views, Centre);
    const BoardLayout::BranchFloat limits {10, 10, 10, 10};
    BoneView& previous = Table.View("62");
    previous.LayoutTestPosition = Centre;
    // Beyond the end of the previous bone, going up from there.
    BoardLayout::TurnBone(
        Bone(2, 1), Bone(6, 2), DominoDirection::Right, East, limits, 0, Centre, Table.Views);
    EXPECT_EQ(Table.View("21").LayoutTestPosition, (Centre + Vec2 {1.5f * W, 0.5f * W}));
    // A double beyond a plain bone lies across the turn; a plain bone beyond a double leaves its side.
    BoardLayout::TurnBone(
        Bone(6, 6), Bone(6, 2), DominoDirection::Right, East, limits, 0, Centre, Table.Views);
    EXPECT_EQ(Table.View("66").LayoutTestPosition, (Centre + Vec2 {0.5f * W, W}));
    Table.View("66").LayoutTestPosition = Centre;
    BoardLayout::TurnBone(Bone(6, 5), Bone(6, 6), DominoDirection::Up, East, limits, 0, Centre, Table.Views);
    EXPECT_EQ(Table.View("65").LayoutTestPosition, (Centre + Vec2 {-2 * W, 0}));
    // Where the end is out of bounds the bone tucks in beside the previous one.
    const BoardLayout::BranchFloat tight {10, 1, 10, 10};
    BoardLayout::TurnBone(
        Bone(2, 1), Bone(6, 2), DominoDirection::Right, East, tight, 0, Centre, Table.Views);
    EXPECT_EQ(Table.View("21").LayoutTestPosition, (Centre + Vec2 {0.5f * W, 1.5f * W}));
}

TEST_F(BoardLayoutTest, OutOfBoundsByLimitsAndBySpiralRules)
{
    using enum BranchSide;
    const BoardLayout::BranchFloat limits {10, 10, 10, 10};
    const struct {
        BranchSide Side;
        int Turns;
        Vec2 At; // bone widths from the centre
        bool Out;
    } cases[] = {
        {East, 0, {10, 0}, false},
        {East, 0, {10.01f, 0}, true},
        {West, 0, {0, -10.01f}, true},
        {East, 5, {1, 1}, true}, // a fifth turn is always out
        {East, 2, {2.4f, 3}, true}, // after two turns: its own side of the centre
        {East, 2, {2.6f, 3}, false},
        {East, 3, {3, 2.4f}, true}, // after three: the side its first turn led to
        {North, 3, {-2.4f, 3}, true},
        {South, 2, {0, -2.4f}, true},
        {West, 3, {-3, -2.4f}, true},
        {East, 4, {4.1f, 3}, true}, // after four: clear of its first leg
        {East, 4, {3.9f, 3}, false},
    };
    for (const auto& c : cases) {
        Table.View("21").LayoutTestPosition = Centre + c.At * W;
        EXPECT_EQ(
            BoardLayout::BoneOutOfBounds(Bone(2, 1), c.Side, limits, c.Turns, Centre, Table.Views), c.Out)
            << BranchSideName(c.Side) << " turns " << c.Turns << " at " << c.At.x << "," << c.At.y;
    }
}

TEST(BoardLayout, LimitsFollowTheArmLengths)
{
    const struct {
        std::array<int, 4> Lengths; // North, East, South, West
        BoardLayout::BranchFloat Start;
        std::array<int, 4> HighestMinimum;
        std::array<int, 4> HighestMaximum;
    } cases[] = {
        {{0, 0, 0, 0}, {6, 6, 6, 6}, {6, 6, 6, 6}, {1, 1, 1, 1}},
        // Arms of 14: the side minimum is -1 and the main minimum 3, so the highest minimum is 4.
        {{14, 14, 14, 14}, {4, 4, 4, 4}, {4, 4, 4, 4}, {13, 13, 13, 13}},
        // North and South longer than East and West: the width grows to match the height.
        {{28, 0, 28, 0}, {8, 8, 8, 8}, {8, 6, 8, 6}, {13, 13, 13, 13}},
        {{0, 10, 0, 4}, {6, 6, 6, 6}, {6, 6, 6, 6}, {6, 11, 1, 5}},
    };
    for (const auto& c : cases) {
        auto limits = BoardLayout::LimitsForLengths(c.Lengths);
        EXPECT_EQ(limits.Start, c.Start) << c.Lengths[0] << " " << c.Lengths[1];
        EXPECT_EQ(limits.HighestMinimum, c.HighestMinimum) << c.Lengths[0] << " " << c.Lengths[1];
        EXPECT_EQ(limits.HighestMaximum, c.HighestMaximum) << c.Lengths[0] << " " << c.Lengths[1];
    }
    EXPECT_EQ(BoardLayout::LengthForBranch(Branch {Bone(6, 6), Bone(6, 1), Bone(1, 1)}), 4);
}

TEST_F(BoardLayoutTest, AnEmptyBoardLaysOutNothingAndBoundsAlwaysHoldTheOrigin)
{
    Table.View("64").LayoutTestPosition = {7, 7};
    BoardLayout::LayoutForGameData(GameData {}, Table.Views, Centre);
    EXPECT_EQ(Table.View("64").LayoutTestPosition, (Vec2 {7, 7}));

    GameData lone = WithBoard("55", {});
    BoardLayout::LayoutForGameData(lone, Table.Views, {500, 400});
    EXPECT_EQ(BoardLayout::GetBoundsOfBoardBones(lone, Table.Views),
        Rect::FromMinMax({0, 0}, {500 + W / 2, 400 + W}));
}

TEST_F(BoardLayoutTest, TwoDoublesInARowAreReportedAndNotMoved)
{
    RemoteCapture remote;
    Table.View("55").LayoutTestPosition = {3, 3};
    BoardLayout::TurnBone(Bone(5, 5), Bone(6, 6), DominoDirection::Right, BranchSide::East, {10, 10, 10, 10},
        0, Centre, Table.Views);
    EXPECT_EQ(Table.View("55").LayoutTestPosition, (Vec2 {3, 3}));
    ASSERT_EQ(remote.Records.size(), 1u);
    EXPECT_EQ(remote.Records[0].Type, "another bad domino combino");
    EXPECT_EQ(BoardLayout::PositionForBone(Bone(5, 5), Bone(6, 6), DominoDirection::Right, BranchSide::East,
                  WithBoard("66", {}), Table.Views),
        (Vec2 {0, 0}));
}
