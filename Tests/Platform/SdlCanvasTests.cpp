/*
 * Draws on an offscreen canvas and reads the pixels back to check shapes, clips, gradients, art
 * and text. Most checks compare single pixels just inside and outside an edge, with a tolerance
 * where blending or smoothing shifts the colour. The cache tests compare texture pointers and
 * counts instead; there the end of a frame is the moment when textures beyond the memory budget
 * are dropped.
 */
#include "PixelAssertions.h"
#include "Platform/Graphics/OffscreenCanvas.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

// A 30 by 30 tile: a blue frame 10 wide around a red middle.
constexpr const char* FramedTile =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" viewBox="0 0 30 30">
<rect width="30" height="30" fill="#0000ff"/><rect x="10" y="10" width="10" height="10" fill="#ff0000"/></svg>)";

// One flat colour, so it looks the same at whatever size it is drawn.
constexpr const char* RedSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">
<rect width="8" height="8" fill="#ff0000"/></svg>)";

} // namespace

TEST(SdlCanvas, FillsAndClipsWherePixelsBelong)
{
    OffscreenCanvas target(64, 64);
    SdlCanvas& canvas = target.Canvas();
    canvas.Clear(Black);
    canvas.FillRect({10, 10, 20, 20}, Red);
    canvas.SetClip(Rect {40, 40, 10, 10});
    canvas.FillRect({0, 0, 64, 64}, Blue); // only the clip turns blue
    canvas.SetClip(std::nullopt);

    const PixelImage pixels = target.Pixels();
    EXPECT_TRUE(PixelIs(pixels, 10, 10, Red));
    // Starting at 10 and 20 wide, the rectangle covers pixels 10 to 29.
    EXPECT_TRUE(PixelIs(pixels, 29, 29, Red));
    EXPECT_TRUE(PixelIs(pixels, 30, 30, Black)); // the right and bottom edges are outside
    EXPECT_TRUE(PixelIs(pixels, 9, 15, Black));
    EXPECT_TRUE(PixelIs(pixels, 45, 45, Blue));
    EXPECT_TRUE(PixelIs(pixels, 39, 45, Black));
    EXPECT_TRUE(PixelIs(pixels, 50, 45, Black));
}

TEST(SdlCanvas, AnEmptyClipHidesEverything)
{
    OffscreenCanvas target(16, 16);
    target.Canvas().Clear(Black);
    // A clip of no size is not the same as no clip, which is set with nullopt.
    target.Canvas().SetClip(Rect {4, 4, 0, 0});
    target.Canvas().FillRect({0, 0, 16, 16}, Red);
    EXPECT_TRUE(PixelIs(target.Pixels(), 4, 4, Black));
}

TEST(SdlCanvas, GradientsRunFromTheirFirstColourToTheirSecond)
{
    OffscreenCanvas target(100, 100);
    SdlCanvas& canvas = target.Canvas();
    canvas.Clear(Black);
    // With true as the last argument the colours run from top to bottom.
    canvas.FillGradient({0, 0, 100, 50}, Red, Blue, true);
    // The centre is a fraction of the rectangle: halfway across and down is pixel (50, 75).
    canvas.FillRadialGradient({0, 50, 100, 50}, Red, Blue, {0.5f, 0.5f});

    const PixelImage pixels = target.Pixels();
    EXPECT_TRUE(PixelIs(pixels, 50, 0, Red, 8));
    EXPECT_TRUE(PixelIs(pixels, 50, 49, Blue, 8));
    EXPECT_TRUE(PixelIs(pixels, 50, 25, Color::Lerp(Red, Blue, 0.5f), 12));
    // The radial one: its centre is the inner colour, its corners the outer one.
    EXPECT_TRUE(PixelIs(pixels, 50, 75, Red, 12));
    EXPECT_TRUE(PixelIs(pixels, 0, 50, Blue, 12));
    EXPECT_TRUE(PixelIs(pixels, 99, 99, Blue, 12));
}

TEST(SdlCanvas, RoundedCornersLeaveTheCornerEmpty)
{
    OffscreenCanvas target(60, 60);
    target.Canvas().Clear(Black);
    target.Canvas().FillRect({0, 0, 60, 60}, Red, 20);
    const PixelImage pixels = target.Pixels();
    // The corner's circle has radius 20 about (20, 20). This pixel's middle, at 1.5, is about 26
    // away and so outside. The next one lies on the straight part of the top edge.
    EXPECT_TRUE(PixelIs(pixels, 1, 1, Black));
    EXPECT_TRUE(PixelIs(pixels, 30, 1, Red));
    EXPECT_TRUE(PixelIs(pixels, 30, 30, Red));
}

TEST(SdlCanvas, RotationTurnsClockwiseAboutTheCentre)
{
    OffscreenCanvas target(60, 60);
    target.Canvas().Clear(Black);
    // A bar across the middle, turned a quarter, stands upright.
    target.Canvas().FillRect({10, 26, 40, 8}, Red, 0, 90);
    const PixelImage pixels = target.Pixels();
    // The bar spans 10 to 50 by 26 to 34 about (30, 30); upright it spans 26 to 34 by 10 to 50.
    // The point (12, 30) was covered before the turn and is not after it.
    EXPECT_TRUE(PixelIs(pixels, 30, 12, Red));
    EXPECT_TRUE(PixelIs(pixels, 30, 47, Red));
    EXPECT_TRUE(PixelIs(pixels, 12, 30, Black));
}

TEST(SdlCanvas, ArtIsTintedAndItsBordersKeepTheirSize)
{
    OffscreenCanvas target(120, 60);
    SdlCanvas& canvas = target.Canvas();
    canvas.AddSvg("Tile", FramedTile);
    canvas.AddSvg("Square", RedSquare);
    canvas.Clear(Black);
    // Borders of 10 image units drawn 10 pixels wide, around a middle stretched to 80 by 40.
    canvas.DrawImage("Tile", {0, 0, 100, 60}, Color::White(), {10, 10, 10, 10}, {10, 10, 10, 10});
    // Without borders the whole 8 by 8 image is stretched to 16 by 16.
    canvas.DrawImage("Square", {104, 0, 16, 16}, Color {1, 1, 1, 0.5f});

    const PixelImage pixels = target.Pixels();
    EXPECT_TRUE(PixelIs(pixels, 4, 30, Blue, 8));
    EXPECT_TRUE(PixelIs(pixels, 95, 30, Blue, 8));
    EXPECT_TRUE(PixelIs(pixels, 50, 4, Blue, 8));
    // Plain stretching from 30 to 100 would make the frame 33 pixels wide, and this pixel blue.
    EXPECT_TRUE(PixelIs(pixels, 13, 30, Red, 8)); // stretched, the frame would reach here
    EXPECT_TRUE(PixelIs(pixels, 86, 30, Red, 8));
    EXPECT_TRUE(PixelIs(pixels, 50, 30, Red, 8));
    EXPECT_TRUE(PixelIs(pixels, 112, 8, Color {0.5f, 0, 0, 1}, 8)); // half alpha over black
}

TEST(SdlCanvas, CachesArtAndTextPerSizeOnScreen)
{
    OffscreenCanvas target(32, 32);
    SdlCanvas& canvas = target.Canvas();
    canvas.AddSvg("Square", RedSquare);

    SDL_Texture* small = canvas.AssetTexture("Square", 20, 20);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(canvas.AssetTexture("Square", 20, 20), small);
    SDL_Texture* large = canvas.AssetTexture("Square", 40, 40);
    EXPECT_NE(large, small);

    SDL_Texture* title = canvas.TextTexture("Kavelo!", "Lato-Black", 40);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(canvas.TextTexture("Kavelo!", "Lato-Black", 40), title);
    EXPECT_NE(canvas.TextTexture("Kavelo!", "Lato-Black", 48), title);
    EXPECT_NE(canvas.TextTexture("Kavelo!", "Lato-Bold", 40), title);
    // The square at two sizes, and the text at size 40, at size 48 and in the other face. Repeated
    // requests added nothing, nor does the missing asset below.
    EXPECT_EQ(canvas.CachedTextures(), 5u);

    EXPECT_EQ(canvas.AssetTexture("Missing", 20, 20), nullptr);
    EXPECT_EQ(canvas.CachedTextures(), 5u);
}

TEST(SdlCanvas, EvictsWhatWasDrawnLongestAgoBeyondTheBudget)
{
    // Room for two 32 by 32 textures.
    OffscreenCanvas target(64, 64, 2 * 32 * 32 * 4);
    SdlCanvas& canvas = target.Canvas();
    canvas.AddSvg("Square", RedSquare);
    canvas.AssetTexture("Square", 32, 32);
    canvas.EndFrame();
    canvas.AssetTexture("Square", 32, 31);
    canvas.EndFrame();
    canvas.AssetTexture("Square", 31, 32);
    canvas.AssetTexture("Square", 31, 31);
    // The four textures take 4096, 3968, 3968 and 3844 bytes. Without the first it is still 11780;
    // without the second too it is 7812, which fits.
    canvas.EndFrame();
    // The two of the last frame stay, the older ones went.
    EXPECT_EQ(canvas.CachedTextures(), 2u);

    // What one frame draws is never evicted in that frame, even beyond the budget.
    canvas.AssetTexture("Square", 30, 30);
    canvas.AssetTexture("Square", 29, 29);
    canvas.AssetTexture("Square", 28, 28);
    canvas.EndFrame();
    // These three take 3600, 3364 and 3136 bytes, 10100 together and over the budget, but they
    // stay because this frame used them. The two from before are gone.
    EXPECT_EQ(canvas.CachedTextures(), 3u);
}

TEST(SdlCanvas, WritesTextInsideItsBox)
{
    OffscreenCanvas target(200, 80);
    SdlCanvas& canvas = target.Canvas();
    canvas.Clear(Black);
    canvas.DrawText("Kavelo!", "Lato-Black", 32, {20, 20, 160, 40}, TextAlign::Center, Color::White());
    const PixelImage pixels = target.Pixels();

    const float width = canvas.TextWidth("Kavelo!", "Lato-Black", 32);
    EXPECT_GT(width, 80);
    EXPECT_LT(width, 160);
    // The box runs from 20 to 180, so centred text lies evenly about 100. The left edge is rounded
    // down and the right one up, to keep smoothed glyph edges inside.
    const int left = int(100 - width / 2);
    const int right = int(100 + width / 2) + 1;
    EXPECT_GT(MaxRed(pixels, left, 20, right, 60), 200);
    // Beyond the text the ground must stay nearly black: left of it, right of it, and above the
    // box with two rows to spare.
    EXPECT_LT(MaxRed(pixels, 0, 0, left - 1, 80), 10);
    EXPECT_LT(MaxRed(pixels, right + 1, 0, 200, 80), 10);
    EXPECT_LT(MaxRed(pixels, 0, 0, 200, 18), 10);
}

TEST(SdlCanvas, MeasuresTextInTheUnitsOfItsSize)
{
    OffscreenCanvas target(8, 8);
    SdlCanvas& canvas = target.Canvas();
    const float at40 = canvas.TextWidth("Fives to 100", "Lato-Bold", 40);
    const float at80 = canvas.TextWidth("Fives to 100", "Lato-Bold", 80);
    // Not exactly double, since glyph sizes may be rounded; up to 2.5 percent is allowed.
    EXPECT_NEAR(at80 / at40, 2.0f, 0.05f);
    EXPECT_GT(canvas.TextWidth("Fives to 100", "Lato-Black", 40), at40); // the heavier face is wider
    EXPECT_EQ(canvas.TextWidth("", "Lato-Bold", 40), 0);
    // About 1.2 times the text size.
    EXPECT_NEAR(canvas.LineHeight("Lato-Bold", 40), 48, 4);
}
