#pragma once

#include "Runtime/Json.h"

#include <string>

namespace Kavelo {

/// The packet of the host's autorotation command.
struct AutorotateSetting {
    bool Autorotate = false;

    /// {"autorotate": ..}.
    Data ToData() const;
    static AutorotateSetting FromData(const Data& data);
    /// Its JSON.
    std::string ToString() const;
};

} // namespace Kavelo
