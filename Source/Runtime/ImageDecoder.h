#pragma once

#include "Runtime/Errors.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Kavelo {

/// A decoded picture: rows from the top, four bytes a pixel in the order red, green, blue, alpha, not
/// premultiplied. The layout that the renderer draws as it is.
struct DecodedImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;

    DecodedImage() = default;
    DecodedImage(int width, int height) : Width(width), Height(height), Rgba(size_t(width) * height * 4) { }

    bool Empty() const { return Width <= 0 || Height <= 0; }
    /// The pixel as 0xRRGGBBAA.
    uint32_t At(int x, int y) const
    {
        const uint8_t* p = &Rgba[(size_t(y) * Width + x) * 4];
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }
};

/// How large a picture from outside may be. The decoder checks the bytes and the size that the header
/// claims before it decodes, so that a hostile file never makes it allocate that size.
struct ImageDecodeLimits {
    int MaxWidth = 2048;
    int MaxHeight = 2048;
    size_t MaxFileBytes = 8 * 1024 * 1024;
};

/// A file that is no PNG or JPEG, is damaged, or is larger than the limits allow.
class ImageDecodeException : public Exception {
public:
    using Exception::Exception;
};

/// The image codec port: PNG and JPEG files from memory to pixels, and pixels to a PNG file for
/// storing. Main thread; both calls finish before they return.
class IImageDecoder {
public:
    virtual ~IImageDecoder() = default;
    /// Fails with an ImageDecodeException.
    virtual DecodedImage Decode(std::span<const std::byte> file, const ImageDecodeLimits& limits) = 0;
    virtual std::vector<std::byte> EncodePng(const DecodedImage& image) = 0;
};

} // namespace Kavelo
