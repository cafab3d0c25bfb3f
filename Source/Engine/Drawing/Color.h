#pragma once

#include <cstdint>

namespace Kavelo {

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// From 0xRRGGBB, as the theme writes its colours.
    static constexpr Color FromHex(uint32_t rgb, float alpha = 1)
    {
        return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
            float(rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    /// Tinting: channel by channel.
    constexpr Color operator*(const Color& other) const
    {
        return {R * other.R, G * other.G, B * other.B, A * other.A};
    }

    static constexpr Color Lerp(const Color& from, const Color& to, float t)
    {
        return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
            from.A + (to.A - from.A) * t};
    }

    bool operator==(const Color&) const = default;
};

} // namespace Kavelo
