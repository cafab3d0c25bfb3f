#pragma once

#include <optional>
#include <string>

namespace Kavelo {

/// What the player was asked to do on its command line.
struct PlayerOptions {
    bool Developer = false;
    std::string DataDirectory; ///< empty: the user's data directory
    std::optional<std::pair<int, int>> WindowSize;
    std::string Screenshot; ///< draw the settled main menu into this PNG file and quit
};

} // namespace Kavelo
