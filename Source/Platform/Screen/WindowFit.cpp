#include "Platform/Screen/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace Kavelo {

namespace {

constexpr double PhoneShape = 9.0 / 19.5;
constexpr double DisplayShare = 0.9;
constexpr WindowSize UnknownDisplay {428, 926};
// Below this the game's text is no longer readable, so a tiny display gets a window it cannot hold.
constexpr int SmallestHeight = 480;

} // namespace

WindowSize FitPortraitWindow(int displayWidth, int displayHeight)
{
    if (displayWidth <= 0 || displayHeight <= 0)
        return UnknownDisplay;
    double height = displayHeight * DisplayShare;
    double width = height * PhoneShape;
    if (width > displayWidth * DisplayShare) {
        width = displayWidth * DisplayShare;
        height = width / PhoneShape;
    }
    height = std::max<double>(height, SmallestHeight);
    width = std::max(width, SmallestHeight * PhoneShape);
    return {int(std::lround(width)), int(std::lround(height))};
}

} // namespace Kavelo
