/*
 * Checks which folder the game takes for its data, and when preparing one succeeds or throws. Both
 * tests work below a temporary path that carries the process id and delete it when they finish.
 */
#include "Platform/Device/DataDirectory.h"
#include "Platform/PlatformException.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

using namespace Kavelo;

namespace {

std::filesystem::path FreshFolder(const char* name)
{
    const auto folder =
        std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
    // Clears what an earlier run may have left. The folder is not made here, so callers begin with
    // a path that does not exist.
    std::filesystem::remove_all(folder);
    return folder;
}

} // namespace

TEST(DataDirectory, IsTheGamesFolderInTheUsersDataDirectory)
{
    const auto home = FreshFolder("kavelo-data-home");
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    const auto directory = DefaultDataDirectory();
    // Both sides are resolved, so a symbolic link in the temporary path makes no difference.
    EXPECT_EQ(
        std::filesystem::weakly_canonical(directory), std::filesystem::weakly_canonical(home / "kavelo"));
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    std::filesystem::remove_all(home);
}

TEST(DataDirectory, IsMadeWhenMissingAndRefusedWhenItCannotBe)
{
    const auto root = FreshFolder("kavelo-data-prepare");
    EXPECT_NO_THROW(PrepareDataDirectory(root / "a" / "b"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b"));
    EXPECT_TRUE(std::filesystem::is_empty(root / "a" / "b")); // the write probe leaves nothing behind

    std::ofstream(root / "file") << "not a folder";
    EXPECT_THROW(PrepareDataDirectory(root / "file"), PlatformException);
    // A regular file stands where a parent folder would have to be.
    EXPECT_THROW(PrepareDataDirectory(root / "file" / "below"), PlatformException);
    std::filesystem::remove_all(root);
}
