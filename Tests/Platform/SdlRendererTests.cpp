/*
 * Renders short draw lists into an offscreen canvas and reads single pixels back to see what was
 * drawn. Each point is chosen so that a wrong order, clip or placement would give it another
 * colour. The last test draws nothing: it compares the text measurer and the image sizes with the
 * canvas they share with drawing.
 */
#include "PixelAssertions.h"
#include "Platform/Graphics/OffscreenCanvas.h"
#include "Platform/Graphics/SdlRenderer.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

constexpr const char* BlueSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" viewBox="0 0 10 20">
<rect width="10" height="20" fill="#0000ff"/></svg>)";

ImageCommand Image(std::string asset, Rect bounds)
{
    ImageCommand command;
    command.Asset = std::move(asset);
    command.Bounds = bounds;
    return command;
}

} // namespace

TEST(SdlRenderer, DrawsTheCommandsInOrderOverTheBackground)
{
    OffscreenCanvas target(100, 100);
    target.Canvas().AddSvg("Bar", BlueSquare);
    int presented = 0;
    SdlRenderer renderer(target.Canvas(), [&] { ++presented; });

    DrawList frame;
    frame.Background = Color::FromHex(0x0E4743);
    frame.Commands = {
        FillRectCommand {{0, 0, 50, 50}, Red},
        Image("Bar", {25, 25, 50, 50}), // over the red, under nothing
        BeginClipCommand {{60, 0, 40, 20}},
        FillRectCommand {{0, 0, 100, 100}, Color::White()},
        EndClipCommand {},
        TextCommand {{0, 60, 100, 40}, "Hi", "Lato-Black", 30, Color::White(), TextAlign::Center},
    };
    renderer.Render(frame);

    const PixelImage pixels = target.Pixels();
    EXPECT_EQ(presented, 1);
    EXPECT_TRUE(PixelIs(pixels, 10, 10, Red));
    // This point lies in the red square as well as in the image, so blue here shows that the later
    // command wins.
    EXPECT_TRUE(PixelIs(pixels, 30, 30, Blue, 8));
    // The white rectangle covers the whole canvas, but the clip keeps it to x 60 to 100 and y 0 to
    // 20: (80, 10) turns white and (80, 30) keeps the background.
    EXPECT_TRUE(PixelIs(pixels, 80, 10, Color::White()));
    EXPECT_TRUE(PixelIs(pixels, 80, 30, Color::FromHex(0x0E4743)));
    // White text has red 255 and the background only 14, so a high value means glyphs. The lower
    // left corner must stay empty, because the text is centred.
    EXPECT_GT(MaxRed(pixels, 30, 60, 70, 100), 200);
    EXPECT_LT(MaxRed(pixels, 0, 80, 25, 100), 40);
}

TEST(SdlRenderer, AClipLeftOpenEndsWithItsFrame)
{
    OffscreenCanvas target(40, 40);
    SdlRenderer renderer(target.Canvas());
    DrawList clipped;
    clipped.Commands = {BeginClipCommand {{0, 0, 10, 10}}};
    renderer.Render(clipped);

    DrawList next;
    next.Commands = {FillRectCommand {{0, 0, 40, 40}, Red}};
    renderer.Render(next);
    // The point is outside the 10 by 10 clip of the first frame, so it turns red only if that clip
    // is gone.
    EXPECT_TRUE(PixelIs(target.Pixels(), 30, 30, Red));
}

TEST(SdlRenderer, DrawsTheFeltAsARadialGradient)
{
    OffscreenCanvas target(90, 180);
    SdlRenderer renderer(target.Canvas());
    const Color centre = Color::FromHex(0x1C7A6C);
    const Color edge = Color::FromHex(0x0E4743);
    DrawList frame;
    // The last pair is the centre as a fraction of the bounds: 0.5 * 90 = 45 and 0.4 * 180 = 72.
    // The farthest corner is 45 across and 108 down, which makes 117.
    frame.Commands = {RadialGradientCommand {{0, 0, 90, 180}, centre, edge, {0.5f, 0.4f}}};
    renderer.Render(frame);

    const PixelImage pixels = target.Pixels();
    EXPECT_TRUE(PixelIs(pixels, 45, 72, centre, 4));
    EXPECT_TRUE(PixelIs(pixels, 0, 179, edge, 4));
    // The colour changes evenly out to the farthest corner, 117 pixels away.
    EXPECT_TRUE(PixelIs(pixels, 45, 72 + 54, Color::Lerp(centre, edge, 54 / 117.0f), 4));
}

TEST(SdlRenderer, MeasuresWhatItDraws)
{
    OffscreenCanvas target(8, 8);
    target.Canvas().AddSvg("Bar", BlueSquare);
    SdlTextMeasurer measurer(target.Canvas());
    SdlImageSizes sizes(target.Canvas());

    EXPECT_FLOAT_EQ(
        measurer.Width("Draw", "Lato-Bold", 40), target.Canvas().TextWidth("Draw", "Lato-Bold", 40));
    EXPECT_EQ(sizes.Size("Bar"), Vec2(10, 20));
    EXPECT_EQ(sizes.Size("Nothing"), std::nullopt);

    // The image is added after the size reader was made and must still be found.
    target.Canvas().AddImage("Avatar", PixelImage(64, 48));
    EXPECT_EQ(sizes.Size("Avatar"), Vec2(64, 48));
}
