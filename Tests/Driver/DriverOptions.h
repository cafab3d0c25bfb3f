#pragma once

#include "Runtime/Clock.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Kavelo::Driving {

/// How the driver was started: the edition to run, where its data lives, the seed of every random
/// choice, the screen in pixels and the UTC time at which the manual clock starts.
struct DriverOptions {
    std::string Edition = "solo";
    std::filesystem::path DataDirectory;
    uint64_t Seed = 1;
    int Width = 428;
    int Height = 926;
    UtcTime Utc = UtcTime(std::chrono::seconds(1893456000)); // 2030-01-01T00:00:00Z
};

} // namespace Kavelo::Driving
