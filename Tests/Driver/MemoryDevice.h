#pragma once

#include "Runtime/Device.h"

#include <string>
#include <vector>

namespace Kavelo::Driving {

/// A device without a sensor or a browser: it remembers what it was asked, and every address that the
/// game opened is kept.
class MemoryDevice final : public IDevice {
public:
    void LockPortrait() override { Allowed = AllowedOrientations {}; }
    void AutoRotate(const AllowedOrientations& allowed) override { Allowed = allowed; }
    void SetTargetFrameRate(int framesPerSecond) override { FrameRate = framesPerSecond; }
    bool OpenAddress(std::string_view address) override
    {
        OpenedAddresses.emplace_back(address);
        return true;
    }

    AllowedOrientations Allowed;
    int FrameRate = 60;
    std::vector<std::string> OpenedAddresses;
};

} // namespace Kavelo::Driving
