#pragma once

#include <filesystem>

namespace Kavelo {

/// Where the game keeps its data unless told otherwise: the user's data directory for applications
/// ($XDG_DATA_HOME/kavelo, ~/.local/share/kavelo on a desktop). Created when missing.
std::filesystem::path DefaultDataDirectory();

/// Makes sure the directory exists and can be written; fails with a PlatformException.
void PrepareDataDirectory(const std::filesystem::path& directory);

} // namespace Kavelo
