/*
 * Checks the table's layout numbers against worked values: the metrics derived from the screen and
 * board sizes, the bone positions of the opponent and the boneyard, and the canvas match for a
 * screen's shape. The fixture writes the same sizes into GameLayout before each of its tests,
 * because that state is static and outlives a test. The aspect-ratio test passes its sizes as
 * arguments and needs no fixture.
 */
#include "UI/Game/AspectRatioLayout.h"
#include "UI/Game/BadGuyBonePosition.h"
#include "UI/Game/BoneyardBonePosition.h"
#include "UI/Game/GameLayout.h"

#include <gtest/gtest.h>

using namespace Kavelo;

namespace {

struct TableMetrics : testing::Test {
    void SetUp() override
    {
        GameLayout::ScreenSize = {1284, 2778};
        GameLayout::BoardCenter = {642, 1500};
        GameLayout::BoardSize = {1000, 1200};
        // Runs after the three inputs, since the metrics are worked out from them: BoardRect
        // starts at 642 - 1000 / 2 = 142 and 1500 - 1200 / 2 = 900.
        GameLayout::Setup();
    }
};

} // namespace

TEST_F(TableMetrics, DerivesFromTheBoneWidthAndTheMeasuredScreen)
{
    EXPECT_FLOAT_EQ(GameLayout::GoodGuyDeckXSpacing, 141.6f);
    EXPECT_FLOAT_EQ(GameLayout::BadGuyDeckXSpacing, 81);
    EXPECT_FLOAT_EQ(GameLayout::BoneyardBoneViewStartX, -409.5f);
    EXPECT_FLOAT_EQ(GameLayout::BoneyardBoneViewStartY, -183.5f);
    EXPECT_FLOAT_EQ(GameLayout::PlayOrReturnToHandThreshold, 173.48f);
    EXPECT_EQ(GameLayout::BoardRect, (Rect {142, 900, 1000, 1200}));
    EXPECT_EQ(GameLayout::DefaultBonePos, (Vec2 {1284, 0}));
    EXPECT_EQ(GameLayout::BoneyardRect, (Rect {-454.5f, -283.5f, 909, 567}));
}

TEST_F(TableMetrics, OpponentsBonesMoveFromOneCentredRowToRowsOfSeven)
{
    const Vec2 hand {600, 100};
    // Bones lie 81 apart. Three are centred at -81, 0 and 81; a full row runs from -249.5 to
    // -249.5 + 6 * 81 = 236.5.
    const struct {
        int Index, Count;
        Vec2 InHand;
    } cases[] = {
        {0, 1, {0, 15}}, // a single bone sits in the middle
        {0, 3, {-81, 15}},
        {2, 3, {81, 15}},
        {4, 3, {0, 15}}, // beyond the hand: in the middle
        {0, 7, {-249.5f, 15}}, // from seven on, rows start at the left edge
        {6, 7, {236.5f, 15}},
        {7, 8, {-229.5f, 35}}, // the eighth starts a second row 20 to the right and 20 higher
        {14, 15, {-209.5f, 55}},
    };
    for (const auto& c : cases) {
        auto in = BadGuyBonePosition::PositionInHand(c.Index, c.Count, hand);
        EXPECT_NEAR(in.x, c.InHand.x, 1e-3) << c.Index << " of " << c.Count;
        EXPECT_EQ(in.y, c.InHand.y) << c.Index << " of " << c.Count;
        EXPECT_EQ(
            BadGuyBonePosition::PositionForAnimatingToHand(c.Index, c.Count, hand), (Vec2 {in.x, -100}));
    }
    // Bones 0, 8 and 15 stand for the first, second and third row: the higher a bone rests, the
    // lower this y.
    EXPECT_FLOAT_EQ(BadGuyBonePosition::PositionForAnimatingOutOfHand(0, 3, hand).y, 55);
    EXPECT_FLOAT_EQ(BadGuyBonePosition::PositionForAnimatingOutOfHand(8, 9, hand).y, 42);
    EXPECT_FLOAT_EQ(BadGuyBonePosition::PositionForAnimatingOutOfHand(15, 16, hand).y, 30);
}

TEST_F(TableMetrics, BoneyardSlotsLieInTwoRowsOfSeven)
{
    const float w = 103.68f;
    // Neighbours are w + 15 = 118.68 apart, and the second row has the smaller y. Slots run from 0
    // to 13; 14 and -1 give the origin.
    const struct {
        int Index;
        Vec2 Position;
    } cases[] = {
        {0, {w / 2 - 409.5f, 3 * w - 183.5f + 15}},
        {6, {w / 2 - 409.5f + 6 * (w + 15), 3 * w - 183.5f + 15}},
        {7, {w / 2 - 409.5f, w - 183.5f - 3}},
        {13, {w / 2 - 409.5f + 6 * (w + 15), w - 183.5f - 3}},
        {14, {0, 0}},
        {-1, {0, 0}},
    };
    for (const auto& c : cases) {
        auto position = BoneyardBonePosition::PositionForBoneAtIndex(c.Index);
        EXPECT_NEAR(position.x, c.Position.x, 1e-3) << c.Index;
        EXPECT_NEAR(position.y, c.Position.y, 1e-3) << c.Index;
    }
}

TEST(AspectRatioLayout, MatchesHeightMoreAsTheScreenWidens)
{
    // The match rises from 0.5 to 1 as width / height goes from 1284 / 2778 = 0.462 to 0.75, and
    // stays level outside that span.
    const struct {
        float Width, Height, Match;
    } cases[] = {
        {1284, 2778, 0.5f}, // exactly the narrowest ratio
        {720, 2000, 0.5f}, // narrower still
        {750, 1000, 1.0f}, // 0.75
        {1000, 1000, 1.0f}, {606.10151f, 1000, 0.75f}, // halfway between
        {100, 0.5f, 1.0f}, // no height
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AspectRatioLayout::MatchForScreen(c.Width, c.Height), c.Match, 1e-4)
            << c.Width << "x" << c.Height;
}
