/*
 * Checks that preferences survive restarts, kills and damaged files, and that a store which cannot
 * write still serves its values from memory. Each test has a database in a directory of its own
 * and usually opens it a second time to see what reached the disk. Tests that kill the process,
 * change its user or limit its file size do so in a forked child, which can report back through
 * its exit code and the files it leaves.
 */
#include "Platform/Storage/SqlitePreferences.h"
#include "Support/Fakes.h"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Kavelo {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Testing::MemoryConsole;

/// A directory of its own for each test, removed afterwards.
class SqlitePreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep parallel runs apart.
        auto name = std::string("kavelo-preferences-") + std::to_string(getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name();
        Directory = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(Directory);
        std::filesystem::create_directories(Directory);
        File = Directory / "Preferences.db";
    }
    void TearDown() override
    {
        // One test takes away write permission, and without it the directory's contents could not
        // be deleted.
        std::filesystem::permissions(Directory, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(Directory);
    }

    /// Runs the body in a child process and returns how it ended: its exit code, or minus the signal
    /// that ended it.
    static int InChild(const std::function<int()>& body)
    {
        // The child works on a copy of the memory, so changes it makes to captured variables or
        // fixture fields do not reach the parent.
        auto child = fork();
        // Leaves without returning into the test runner, which would otherwise carry on with the
        // tests a second time, and without running exit handlers inherited from the parent.
        if (child == 0)
            _exit(body());
        int status = 0;
        waitpid(child, &status, 0);
        // Exit codes are 0 to 255, so a negative result can only be a signal: a kill gives -9.
        return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
    }

    std::filesystem::path Directory;
    std::filesystem::path File;
    // No test passes this to a store; the store's warnings arrive here all the same.
    MemoryConsole Console;
};

TEST_F(SqlitePreferencesTest, KeepsTheThreeKindsAcrossARestart)
{
    // Keys and values that would break a statement pasted together from them.
    const std::string awkwardKey = "it's \"quoted\"; DROP TABLE Preferences; --";
    // The length is given because the text contains a zero byte, at which the string would
    // otherwise end after "a". Ten also takes in the literal's closing zero, so the value both
    // contains and ends with one.
    const std::string awkwardValue = std::string("a\0b'); --", 10);
    {
        // The inner scope closes this store before the file is opened again below.
        SqlitePreferences preferences(File);
        preferences.SetString("SoloSavedGame", "{\"variant\":0}");
        preferences.SetString("Number", "42"); // a text that looks like a number stays a text
        preferences.SetInt("CasualTurnCounterKey", -7);
        preferences.SetFloat("SoloSoundVolume", 0.1f);
        preferences.SetString(awkwardKey, awkwardValue);
        preferences.SetInt("Deleted", 1);
        preferences.DeleteKey("Deleted");
        // The same key is written as two kinds; the later text must replace the number, not stand
        // beside it.
        preferences.SetInt("Replaced", 1);
        preferences.SetString("Replaced", "one");

        EXPECT_EQ(preferences.GetInt("CasualTurnCounterKey"), -7);
        EXPECT_FALSE(preferences.HasKey("Deleted"));
        EXPECT_TRUE(preferences.IsStored());
    }
    SqlitePreferences reopened(File);
    EXPECT_EQ(reopened.GetString("SoloSavedGame"), "{\"variant\":0}");
    EXPECT_EQ(reopened.GetString("Number"), "42");
    // Kinds are not converted: a text of digits is no integer, and below, an integer is no float.
    EXPECT_EQ(reopened.GetInt("Number"), std::nullopt);
    EXPECT_EQ(reopened.GetInt("CasualTurnCounterKey"), -7);
    EXPECT_EQ(reopened.GetFloat("CasualTurnCounterKey"), std::nullopt);
    // Compared exactly, so a store that rounded the value on its way to disk would fail.
    EXPECT_EQ(reopened.GetFloat("SoloSoundVolume"), 0.1f);
    EXPECT_EQ(reopened.GetString(awkwardKey), awkwardValue);
    EXPECT_FALSE(reopened.HasKey("Deleted"));
    EXPECT_EQ(reopened.GetString("Replaced"), "one");
    EXPECT_EQ(reopened.GetString("Missing"), std::nullopt);
    EXPECT_THAT(Console.Warnings, testing::IsEmpty());
}

TEST_F(SqlitePreferencesTest, AValueSurvivesAKillOfTheProcess)
{
    // After Flush, the guarantee; without it, the writer commits within moments of Set.
    const struct {
        const char* Key;
        bool Flushes;
        std::chrono::milliseconds WaitBeforeKill;
    } cases[] = {
        {"Flushed", true, 0ms},
        {"Committed", false, 500ms},
    };
    for (const auto& [key, flushes, wait] : cases) {
        // The names from the structured binding are captured through initialisers, which works
        // even where a lambda may not capture such names directly.
        auto ended = InChild([&, key = key, flushes = flushes, wait = wait] {
            SqlitePreferences preferences(File);
            preferences.SetInt(key, 1234);
            preferences.SetString(std::string(key) + "Text", "kept");
            if (flushes)
                preferences.Flush();
            std::this_thread::sleep_for(wait);
            // This signal cannot be caught, so no destructor gets a chance to save anything. The
            // return below just satisfies the lambda's type.
            kill(getpid(), SIGKILL);
            return 0;
        });
        // Shows that the child died by the kill; one that failed earlier would end differently and
        // prove nothing about the file.
        ASSERT_EQ(ended, -SIGKILL) << key;
        SqlitePreferences reopened(File);
        EXPECT_EQ(reopened.GetInt(key), 1234) << key;
        EXPECT_EQ(reopened.GetString(std::string(key) + "Text"), "kept") << key;
    }
}

TEST_F(SqlitePreferencesTest, ADamagedFileIsSetAsideAndAFreshOneBegins)
{
    // The repeated byte does not form the header that a SQLite file begins with.
    const std::string garbage(3000, '\x5a');
    std::ofstream(File, std::ios::binary) << garbage;
    {
        SqlitePreferences preferences(File);
        // Nothing was read or written yet, so opening the file is what gave the warning.
        ASSERT_EQ(Console.Warnings.size(), 1u);
        EXPECT_THAT(Console.Warnings[0], HasSubstr("damaged"));
        EXPECT_TRUE(preferences.IsStored());
        preferences.SetInt("AfterDamage", 5);
    }
    std::ifstream setAside(File.string() + ".damaged", std::ios::binary);
    // The old file is kept byte for byte under a new name, not deleted.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(setAside), {}), garbage);
    EXPECT_EQ(SqlitePreferences(File).GetInt("AfterDamage"), 5);
    // Still the one warning: the fresh file opens without complaint.
    EXPECT_EQ(Console.Warnings.size(), 1u);
}

/// What a child reports about a store that cannot write: a bit for each expectation that failed.
enum ChildFailure { NotReportedOnce = 1, ValueLost = 2, StillStored = 4 };

TEST_F(SqlitePreferencesTest, AReadOnlyDirectoryIsReportedOnceAndPlayGoesOn)
{
    auto ended = InChild([&] {
        // Permissions do not hold back the superuser, so a superuser runs this as nobody.
        if (geteuid() == 0) {
            // The directory belongs to the superuser here; others may list and enter it but not
            // write in it.
            std::filesystem::permissions(Directory,
                std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                    std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                    std::filesystem::perms::others_exec);
            // The group goes first, because after giving up the user id the process may no longer
            // change its group. The code 100 lies above 7, the sum of the failure bits, so a
            // failed setup is not mistaken for a failed expectation.
            if (setgid(65534) != 0 || setuid(65534) != 0)
                return 100;
        } else {
            std::filesystem::permissions(
                Directory, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        }
        MemoryConsole console;
        SqlitePreferences preferences(File);
        preferences.SetInt("CasualTurnCounterKey", 3);
        preferences.SetString("SoloSavedGame", "{}");
        preferences.Flush();
        int failures = 0;
        // Two changes and a flush could not be written, yet they share one warning.
        if (console.Warnings.size() != 1)
            failures |= NotReportedOnce;
        if (preferences.GetInt("CasualTurnCounterKey") != 3 || preferences.GetString("SoloSavedGame") != "{}")
            failures |= ValueLost;
        if (preferences.IsStored())
            failures |= StillStored;
        return failures;
    });
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(std::filesystem::exists(File));
}

TEST_F(SqlitePreferencesTest, AFullDiskIsReportedOnceAndPlayGoesOn)
{
    auto ended = InChild([&] {
        MemoryConsole console;
        SqlitePreferences preferences(File);
        preferences.SetInt("Before", 1);
        preferences.Flush();
        // The disk fills up: no file may grow beyond 64 KiB from here on.
        std::signal(SIGXFSZ, SIG_IGN);
        // With the signal ignored, a write past the limit fails with an error instead of ending
        // the process. The limit cannot be lifted for this process by ordinary means, another
        // reason for the child.
        rlimit limit {64 * 1024, 64 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 100;
        // At 1 MiB the value is 16 times the limit, so it cannot fit in any file the store may
        // write.
        preferences.SetString("SoloSavedGame", std::string(1024 * 1024, 'g'));
        preferences.Flush();
        // A small change after the failure must still be readable and must not cause a second
        // warning.
        preferences.SetInt("After", 2);
        preferences.Flush();
        int failures = 0;
        if (console.Warnings.size() != 1)
            failures |= NotReportedOnce;
        if (preferences.GetString("SoloSavedGame")->size() != 1024 * 1024 || preferences.GetInt("After") != 2)
            failures |= ValueLost;
        if (preferences.IsStored())
            failures |= StillStored;
        return failures;
    });
    EXPECT_EQ(ended, 0);
    // The limit ended with the child. What was flushed before the disk filled up is still there.
    EXPECT_EQ(SqlitePreferences(File).GetInt("Before"), 1);
}

} // namespace
} // namespace Kavelo
