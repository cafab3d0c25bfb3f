#pragma once

#include "Runtime/Device.h"

namespace Kavelo {

class Window;

/// The device as SDL offers it: the window's orientations and frame pacing, and the system's browser.
class SdlDevice final : public IDevice {
public:
    explicit SdlDevice(Window& window) : _window(window) { }

    void LockPortrait() override;
    void AutoRotate(const AllowedOrientations& allowed) override;
    void SetTargetFrameRate(int framesPerSecond) override;
    bool OpenAddress(std::string_view address) override;

private:
    Window& _window;
};

} // namespace Kavelo
