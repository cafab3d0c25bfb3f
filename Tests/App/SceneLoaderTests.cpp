/*
 * Drives the scene loader with a root that moves a manual clock forward while it builds, so a load
 * lasts exactly as long as a case asks without real waiting. The loader's reports land in a
 * capture that the tests read back, next to the stage's scenes and the list of builds. One test
 * covers slow loads, the other a failure followed by a later success and a repeated load.
 */
#include "App/IAppLifetimeScope.h"
#include "App/SceneLoader.h"
#include "Engine/EngineFakes.h"
#include "Runtime/Errors.h"

#include <gtest/gtest.h>

namespace Kavelo::Testing {
namespace {

using namespace std::chrono_literals;

/// A root whose scene takes a set time to build, and may fail half-way.
class TimedRoot final : public IAppLifetimeScope {
public:
    explicit TimedRoot(ManualClock& clock) : _clock(clock) { }

    void BuildSceneScope(std::string_view sceneName, Node& root) override
    {
        // Noted before the build can throw, so failed attempts count too.
        Built.emplace_back(sceneName);
        root.CreateChild("Table");
        _clock.Advance(BuildTime);
        // Thrown after the child exists and the time has passed, so the loader has a half-built
        // scene to clear away.
        if (Fails)
            throw InvalidOperationException("the table art is missing");
    }

    Seconds BuildTime {0};
    bool Fails = false;
    std::vector<std::string> Built;

private:
    ManualClock& _clock;
};

// Members are initialised from top to bottom: the root borrows the stage's clock, and the loader
// takes the root, the loop and the stage, so this order must stay.
struct LoaderFixture {
    StageFixture Stage;
    RemoteCapture Warnings;
    TimedRoot Root {Stage.Loop.Clock};
    SceneLoader Loader {Root, Stage.Loop.Loop, Stage.Stage};
};

TEST(SceneLoader, ReportsALoadThatTakesLongerThanASecond)
{
    // The limit itself is still fine: exactly 1s gives no warning, 1.2s gives one whose detail is
    // "1.2".
    const struct {
        Seconds BuildTime;
        const char* Detail; // null: no warning
    } cases[] = {
        {0.2s, nullptr},
        {1s, nullptr},
        {1.2s, "1.2"},
    };
    for (const auto& [buildTime, detail] : cases) {
        LoaderFixture f;
        f.Root.BuildTime = buildTime;
        Task<> load = f.Loader.LoadScene("Game");
        EXPECT_TRUE(load.IsCompleted() && !load.IsFaulted()) << buildTime.count();
        EXPECT_TRUE(f.Stage.Stage.FindScene("Game")) << buildTime.count();
        EXPECT_EQ(f.Root.Built, std::vector<std::string> {"Game"});
        if (!detail) {
            EXPECT_TRUE(f.Warnings.Records.empty()) << buildTime.count();
            continue;
        }
        ASSERT_EQ(f.Warnings.Records.size(), 1u);
        const RemoteRecord& warning = f.Warnings.Records[0];
        EXPECT_EQ(warning.Origin, "SceneLoader");
        EXPECT_EQ(warning.Type, "Long load time - Game scene");
        EXPECT_EQ(warning.Severity, LogSeverity::Warning);
        EXPECT_EQ(warning.Detail, detail);
    }
}

TEST(SceneLoader, AFailedLoadIsReportedAndLeavesOnlyTheRootScene)
{
    LoaderFixture f;
    f.Root.Fails = true;
    f.Root.BuildTime = 2s; // slow as well, but a failure is the only report
    Task<> load = f.Loader.LoadScene("SoloGame");
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.IsFaulted()) << "the caller never sees the failure";
    ASSERT_EQ(f.Warnings.Types(), std::vector<std::string> {"Error in LoadGameScene"});
    EXPECT_NE(f.Warnings.Records[0].Detail.find("the table art is missing"), std::string::npos)
        << f.Warnings.Records[0].Detail;
    EXPECT_FALSE(f.Stage.Stage.FindScene("SoloGame")) << "what was built of the scene is gone";
    f.Stage.Loop.RunFrames(1);
    EXPECT_EQ(f.Stage.Stage.Canvas().ChildCount(), 0u);

    // Nothing retries, but a later load may succeed.
    f.Root.Fails = false;
    f.Root.BuildTime = 0s;
    Task<> again = f.Loader.LoadScene("SoloGame");
    EXPECT_TRUE(f.Stage.Stage.FindScene("SoloGame"));
    EXPECT_EQ(f.Warnings.Records.size(), 1u);

    // A scene is loaded once.
    Task<> twice = f.Loader.LoadScene("SoloGame");
    EXPECT_EQ(f.Warnings.Types().back(), "Error in LoadGameScene");
    // The failed build and the successful one; the third load is refused before it reaches the
    // root.
    EXPECT_EQ(f.Root.Built.size(), 2u);
}

} // namespace
} // namespace Kavelo::Testing
