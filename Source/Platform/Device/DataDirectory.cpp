/*
 * Finds the folder for the game's data and proves that it can be used by creating a file in it.
 */
#include "Platform/Device/DataDirectory.h"

#include "Platform/Sdl/SdlHandles.h"

#include <fstream>

namespace Kavelo {

std::filesystem::path DefaultDataDirectory()
{
    // With no organisation SDL puts the game's folder straight into the user's data directory.
    char* path = SDL_GetPrefPath("", "kavelo");
    if (!path)
        Sdl::Fail("Finding the user's data directory");
    std::filesystem::path directory(path);
    // SDL allocated this text; the path above has its own copy by now.
    SDL_free(path);
    return directory;
}

void PrepareDataDirectory(const std::filesystem::path& directory)
{
    std::error_code error;
    // The error code keeps a failure here from throwing a filesystem_error, so callers get the
    // PlatformException below.
    std::filesystem::create_directories(directory, error);
    if (error || !std::filesystem::is_directory(directory))
        throw PlatformException(
            "The data directory " + directory.string() + " cannot be made: " + error.message());
    const auto probe = directory / ".kavelo-write-test";
    {
        std::ofstream file(probe);
        if (!file)
            throw PlatformException("The data directory " + directory.string() + " cannot be written");
    }
    // The inner block has already closed the probe; a failed removal is ignored.
    std::filesystem::remove(probe, error);
}

} // namespace Kavelo
