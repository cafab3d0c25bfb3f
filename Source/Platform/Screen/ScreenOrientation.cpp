#include "Platform/Screen/ScreenOrientation.h"

namespace Kavelo {

std::string OrientationHint(const AllowedOrientations& allowed)
{
    std::string hint;
    auto add = [&hint](bool on, const char* name) {
        if (!on)
            return;
        if (!hint.empty())
            hint += ' ';
        hint += name;
    };
    add(allowed.Portrait, "Portrait");
    add(allowed.PortraitUpsideDown, "PortraitUpsideDown");
    add(allowed.LandscapeLeft, "LandscapeLeft");
    add(allowed.LandscapeRight, "LandscapeRight");
    // Allowing nothing would leave the device to choose; the game is made for portrait.
    return hint.empty() ? "Portrait" : hint;
}

} // namespace Kavelo
