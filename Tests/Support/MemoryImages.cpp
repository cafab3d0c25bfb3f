/*
 * Writes and reads a small PNG-like layout: signature, IHDR chunk, then one chunk of raw pixels.
 * Encoding and decoding share the same offsets, so a change of layout must be made on both sides.
 * Decode checks the file's size, then its type, dimensions and exact length, and creates the image
 * only after all of them pass.
 */
#include "Support/MemoryImages.h"

#include <string_view>

namespace Kavelo::Testing {

namespace {

constexpr uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// 8 + 4 + 4 + 13 + 4 gives 33, so the pixels begin at byte 41 and a 2x1 image takes 41 + 8 = 49
// bytes.
constexpr size_t HeaderBytes = sizeof(Signature) + 4 + 4 + 13 + 4; // signature, IHDR with its CRC
constexpr size_t PixelsAt = HeaderBytes + 4 + 4; // after the raw chunk's length and type

// Writes the highest byte first, as PNG does: 13 becomes 0, 0, 0, 13.
void Append(std::vector<std::byte>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::byte((value >> shift) & 0xff));
}

void Append(std::vector<std::byte>& out, std::string_view text)
{
    for (const char c : text)
        out.push_back(std::byte(c));
}

// The caller must make sure that four bytes exist from the offset on.
uint32_t Read(std::span<const std::byte> file, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | uint32_t(file[at + i]);
    return value;
}

std::vector<std::byte> Header(int width, int height)
{
    std::vector<std::byte> out;
    for (const uint8_t b : Signature)
        out.push_back(std::byte(b));
    Append(out, 13);
    Append(out, "IHDR");
    Append(out, uint32_t(width));
    Append(out, uint32_t(height));
    for (const uint8_t b : {8, 6, 0, 0, 0}) // 8 bits, RGBA, no interlace
        out.push_back(std::byte(b));
    Append(out, 0); // CRC, not checked here
    return out;
}

} // namespace

DecodedImage MemoryImageDecoder::Decode(std::span<const std::byte> file, const ImageDecodeLimits& limits)
{
    // Counts attempts, so refused files are included.
    ++Decodes;
    if (file.size() > limits.MaxFileBytes)
        throw ImageDecodeException("The image file is larger than allowed");
    bool isPng = file.size() >= HeaderBytes;
    for (size_t i = 0; isPng && i < sizeof(Signature); ++i)
        isPng = uint8_t(file[i]) == Signature[i];
    // The test of isPng comes first because it proves that the header is long enough for the reads
    // at 12, 16 and 20.
    if (!isPng || Read(file, 12) != Read(std::as_bytes(std::span("IHDR", 4)), 0))
        throw ImageDecodeException("The file is no PNG or JPEG image");
    const uint32_t width = Read(file, 16);
    const uint32_t height = Read(file, 20);
    // Compared as unsigned, so a huge size in the header stays huge instead of turning negative
    // when it becomes an int.
    if (width == 0 || height == 0 || width > uint32_t(limits.MaxWidth) || height > uint32_t(limits.MaxHeight))
        throw ImageDecodeException("The image is larger than allowed");
    const size_t pixelBytes = size_t(width) * height * 4;
    if (file.size() != PixelsAt + pixelBytes || Read(file, HeaderBytes) != pixelBytes)
        throw ImageDecodeException("The image is damaged");
    DecodedImage image {int(width), int(height)};
    for (size_t i = 0; i < pixelBytes; ++i)
        image.Rgba[i] = uint8_t(file[PixelsAt + i]);
    return image;
}

std::vector<std::byte> MemoryImageDecoder::EncodePng(const DecodedImage& image)
{
    auto out = Header(image.Width, image.Height);
    Append(out, uint32_t(image.Rgba.size()));
    Append(out, "raWp");
    for (const uint8_t b : image.Rgba)
        out.push_back(std::byte(b));
    return out;
}

std::vector<std::byte> MemoryImageDecoder::MakePng(int width, int height, uint32_t rgba)
{
    MemoryImageDecoder codec;
    return codec.EncodePng(Filled(width, height, rgba));
}

std::vector<std::byte> MemoryImageDecoder::MakePngHeader(int width, int height)
{
    auto out = Header(width, height);
    Append(out, uint32_t(size_t(width) * height * 4));
    Append(out, "raWp");
    return out;
}

DecodedImage MemoryImageDecoder::Filled(int width, int height, uint32_t rgba)
{
    DecodedImage image(width, height);
    // The highest byte is red: 0x11223344 fills each pixel with 0x11, 0x22, 0x33, 0x44.
    for (size_t i = 0; i < image.Rgba.size(); i += 4)
        for (size_t c = 0; c < 4; ++c)
            image.Rgba[i + c] = uint8_t(rgba >> (24 - 8 * c));
    return image;
}

} // namespace Kavelo::Testing
