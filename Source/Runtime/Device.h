#pragma once

#include <string_view>

namespace Kavelo {

/// Which ways the screen may turn by itself; a device without a sensor ignores it.
struct AllowedOrientations {
    bool Portrait = true;
    bool PortraitUpsideDown = false;
    bool LandscapeLeft = false;
    bool LandscapeRight = false;
    bool operator==(const AllowedOrientations&) const = default;
};

/// The device around the game: how its screen turns, its frame rate, and the system's browser.
class IDevice {
public:
    virtual ~IDevice() = default;
    /// Turns the screen upright and keeps it there.
    virtual void LockPortrait() = 0;
    /// Lets the screen turn by itself among the allowed orientations.
    virtual void AutoRotate(const AllowedOrientations& allowed) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    /// Opens a web address in the system's browser; false when it is refused or cannot be opened.
    virtual bool OpenAddress(std::string_view address) = 0;
};

} // namespace Kavelo
