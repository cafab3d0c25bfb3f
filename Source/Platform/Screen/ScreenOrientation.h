#pragma once

#include "Runtime/Device.h"

#include <string>

namespace Kavelo {

enum class ScreenOrientation { Portrait, Landscape };

/// A screen taller than wide is portrait; a square one counts as portrait too.
constexpr ScreenOrientation OrientationOf(int width, int height)
{
    return width > height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

/// The allowed orientations as SDL's orientation hint spells them; never empty.
std::string OrientationHint(const AllowedOrientations& allowed);

} // namespace Kavelo
