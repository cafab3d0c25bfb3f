#pragma once

#include "Runtime/Device.h"

namespace Kavelo {

/// The host's switch for turning the screen: off keeps the game upright, on lets it follow the device
/// every way round.
class OrientationHandler {
public:
    explicit OrientationHandler(IDevice& device) : _device(device) { }

    void SetAutorotate(bool autorotate)
    {
        if (!autorotate) {
            _device.LockPortrait();
            return;
        }
        _device.AutoRotate(
            {.Portrait = true, .PortraitUpsideDown = true, .LandscapeLeft = true, .LandscapeRight = true});
    }

private:
    IDevice& _device;
};

} // namespace Kavelo
