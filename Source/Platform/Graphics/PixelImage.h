#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Kavelo {

/// An image in memory: rows from the top, four bytes a pixel in the order red, green, blue, alpha,
/// not premultiplied.
struct PixelImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;

    PixelImage() = default;
    PixelImage(int width, int height) : Width(width), Height(height), Rgba(size_t(width) * height * 4) { }

    bool Empty() const { return Width == 0 || Height == 0; }
    /// The pixel as 0xRRGGBBAA.
    uint32_t At(int x, int y) const
    {
        const uint8_t* p = &Rgba[(size_t(y) * Width + x) * 4];
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }
};

} // namespace Kavelo
