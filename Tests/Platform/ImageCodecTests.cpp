/*
 * Takes generated pixels through PNG encoding and decoding, and feeds the codec short handmade
 * headers and damaged files. Dimensions are read from the header alone, which lets limits be
 * applied before any pixels are decoded. The last test repeats the main cases through the decoder
 * class, which reports refusals with its own exception type.
 */
#include "Platform/Graphics/ImageCodec.h"
#include "Platform/Graphics/SdlImageDecoder.h"

#include <gtest/gtest.h>

using namespace Kavelo;

namespace {

PixelImage Pattern(int width, int height)
{
    PixelImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Four bytes a pixel, row by row: in an image 37 wide, pixel (2, 1) starts at (1 * 37
            // + 2) * 4 = 156.
            uint8_t* p = &image.Rgba[(size_t(y) * width + x) * 4];
            // The channels follow different formulas, so swapped channels or mixed-up rows and
            // columns would show. Values wrap at 256: x = 37 gives 259, stored as 3. Alpha varies
            // too, which would reveal colours altered by transparency.
            p[0] = uint8_t(x * 7);
            p[1] = uint8_t(y * 5);
            p[2] = uint8_t(x ^ y);
            p[3] = uint8_t(255 - x);
        }
    return image;
}

std::vector<std::byte> Bytes(std::initializer_list<int> values)
{
    std::vector<std::byte> bytes;
    for (int value : values)
        bytes.push_back(std::byte(value));
    return bytes;
}

} // namespace

TEST(ImageCodec, PngKeepsEveryPixelThroughEncodeAndDecode)
{
    const PixelImage original = Pattern(37, 21);
    const std::vector<std::byte> png = EncodePng(original);
    ASSERT_EQ(ReadImageDimensions(png)->Width, 37);
    EXPECT_EQ(ReadImageDimensions(png)->Height, 21);

    const PixelImage decoded = DecodeImage(png);
    EXPECT_EQ(decoded.Width, 37);
    EXPECT_EQ(decoded.Height, 21);
    EXPECT_EQ(decoded.Rgba, original.Rgba);
}

TEST(ImageCodec, ReadsTheSizeOfAJpegFromItsFrameHeader)
{
    // Start of image, an APP0 segment of 16 bytes, then a baseline frame of 640 wide by 480 high.
    const auto jpeg = Bytes({0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1,
        0, 0, 0xff, 0xc0, 0x00, 0x11, 0x08, 0x01, 0xe0, 0x02, 0x80, 0x03});
    // The segment length of 16 includes its own two bytes. In the frame the height comes first:
    // 0x01e0 is 480, then 0x0280 is 640.
    const auto size = ReadImageDimensions(jpeg);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->Width, 640);
    EXPECT_EQ(size->Height, 480);

    // A Huffman table (C4) shares the range of frame markers and is skipped.
    const auto withTable = Bytes({0xff, 0xd8, 0xff, 0xc4, 0x00, 0x04, 0, 0, 0xff, 0xc2, 0x00, 0x11, 0x08,
        0x00, 0x20, 0x00, 0x40, 0x03});
    // The table's length of 4 covers itself and two bytes, which leads to the C2 frame with height
    // 0x0020 = 32 and width 0x0040 = 64.
    ASSERT_TRUE(ReadImageDimensions(withTable));
    EXPECT_EQ(ReadImageDimensions(withTable)->Width, 64);
    EXPECT_EQ(ReadImageDimensions(withTable)->Height, 32);
}

TEST(ImageCodec, RefusesImagesBeyondTheLimitsBeforeDecoding)
{
    const std::vector<std::byte> png = EncodePng(Pattern(64, 32));
    EXPECT_THROW(DecodeImage(png, {.MaxWidth = 63, .MaxHeight = 100}), ImageRefusedException);
    EXPECT_THROW(DecodeImage(png, {.MaxWidth = 100, .MaxHeight = 31}), ImageRefusedException);
    EXPECT_THROW(DecodeImage(png, {.MaxFileBytes = png.size() - 1}), ImageRefusedException);
    // Limits are inclusive: exactly 64 by 32 is accepted.
    EXPECT_NO_THROW(DecodeImage(png, {.MaxWidth = 64, .MaxHeight = 32}));

    // A header that claims a huge picture is refused on the claim; the damaged data is never read.
    std::vector<std::byte> huge = png;
    // The width is the big-endian number in bytes 16 to 19, after the signature, the chunk length
    // and the chunk name. Setting byte 17 turns 64 into 0x00010040, or 65600.
    huge[16] = std::byte(0x00);
    huge[17] = std::byte(0x01);
    EXPECT_THROW(DecodeImage(huge), ImageRefusedException);
}

TEST(ImageCodec, RefusesWhatIsNotAnImageOrIsDamaged)
{
    const std::vector<std::byte> png = EncodePng(Pattern(16, 16));
    // The first half still has a whole header, so its size can be read and the failure has to come
    // from the pixel data.
    const std::vector<std::byte> cut(png.begin(), png.begin() + png.size() / 2);
    const std::vector<std::byte> cases[] = {
        {}, Bytes({'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}),
        Bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}), // a signature and nothing more
        cut, Bytes({0xff, 0xd8, 0xff, 0xda, 0x00, 0x04, 0, 0}), // a scan before any frame
    };
    for (const auto& file : cases)
        EXPECT_THROW(DecodeImage(file), ImageRefusedException) << file.size() << " bytes";
}

TEST(SdlImageDecoder, DecodesWithinTheLimitsAndRefusesTheRestAsTheGameExpects)
{
    SdlImageDecoder decoder;
    const auto png = decoder.EncodePng(Pattern(40, 30));
    EXPECT_EQ(decoder.Decode(png, {}).Rgba, Pattern(40, 30).Rgba);
    // Just the width is limited, one below the image's 40; the other limits keep their defaults.
    EXPECT_THROW(decoder.Decode(png, {.MaxWidth = 39}), ImageDecodeException);
    EXPECT_THROW(decoder.Decode(Bytes({'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}), {}),
        ImageDecodeException);
}
