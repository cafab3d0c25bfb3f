#pragma once

#include <string>

namespace Kavelo {

/// The machine as warnings and analytics describe it.
struct DeviceInfo {
    std::string Model;
    std::string OperatingSystem;
};

DeviceInfo ReadDeviceInfo();

} // namespace Kavelo
