#pragma once

#include "Engine/Drawing/Color.h"
#include "Platform/Graphics/PixelImage.h"

#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Kavelo::Testing {

/// Whether the pixel shows the colour, each channel within the tolerance (0 to 255).
inline testing::AssertionResult PixelIs(
    const PixelImage& image, int x, int y, const Color& expected, int tolerance = 3)
{
    const uint32_t pixel = image.At(x, y);
    const int actual[] = {
        int(pixel >> 24), int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)};
    const float wanted[] = {expected.R, expected.G, expected.B, expected.A};
    for (int i = 0; i < 4; ++i)
        if (std::abs(actual[i] - int(wanted[i] * 255 + 0.5f)) > tolerance)
            return testing::AssertionFailure()
                << fmt::format("pixel ({}, {}) is #{:08X}, not #{:02X}{:02X}{:02X}{:02X}", x, y, pixel,
                       int(wanted[0] * 255 + 0.5f), int(wanted[1] * 255 + 0.5f), int(wanted[2] * 255 + 0.5f),
                       int(wanted[3] * 255 + 0.5f));
    return testing::AssertionSuccess();
}

/// The brightest red channel inside the area: text and art leave light marks on a dark ground.
inline int MaxRed(const PixelImage& image, int left, int top, int right, int bottom)
{
    int brightest = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, image.Height); ++y)
        for (int x = std::max(left, 0); x < std::min(right, image.Width); ++x)
            brightest = std::max(brightest, int(image.At(x, y) >> 24));
    return brightest;
}

constexpr Color Red {1, 0, 0, 1};
constexpr Color Blue {0, 0, 1, 1};
constexpr Color Black {0, 0, 0, 1};

} // namespace Kavelo::Testing
