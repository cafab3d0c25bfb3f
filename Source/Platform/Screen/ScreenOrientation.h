#pragma once

#include <string>

namespace Kavelo {

enum class ScreenOrientation { Portrait, Landscape };

/// Which ways the screen may turn by itself; a device without a sensor ignores it.
struct AllowedOrientations {
    bool Portrait = true;
    bool PortraitUpsideDown = false;
    bool LandscapeLeft = false;
    bool LandscapeRight = false;
};

/// A screen taller than wide is portrait; a square one counts as portrait too.
constexpr ScreenOrientation OrientationOf(int width, int height)
{
    return width > height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

/// The allowed orientations as SDL's orientation hint spells them; never empty.
std::string OrientationHint(const AllowedOrientations& allowed);

} // namespace Kavelo
