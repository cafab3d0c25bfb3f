/*
 * Drives FrameRate and MatchSceneConfiguration through one shared sequence of loader states and
 * checks the outcome after each state. The expected arrays run parallel to MatchLife, so a state
 * added there needs a value in both. The loader is a mock, and the tests emit its states by hand.
 */
#include "App/FrameRate.h"
#include "App/MatchSceneConfiguration.h"
#include "Engine/EngineFakes.h"
#include "Match/Simulated/MockBloc.h"

#include <gtest/gtest.h>

namespace Kavelo::Testing {
namespace {

using Loader = MatchLoaderBloc;
using MockLoader = MockBloc<MatchLoaderBlocState, MatchLoaderBlocEvent>;

MatchLoaderBloc::StatePtr NotLoaded()
{
    return std::make_shared<Loader::NotLoaded>();
}

/// The loader's states of a match that is loaded, fails on a reload and is left.
std::vector<std::pair<const char*, MatchLoaderBloc::StatePtr>> MatchLife()
{
    return {
        {"NotLoaded", NotLoaded()},
        {"Loading", std::make_shared<Loader::Loading>("m-1")},
        {"Loaded", std::make_shared<Loader::Loaded>()},
        {"Error", std::make_shared<Loader::Error>("m-1", nullptr)},
        {"NotLoaded", NotLoaded()},
        // A failure while nothing is shown must not bring the table in.
        {"Error", std::make_shared<Loader::Error>("m-2", nullptr)},
        {"Switching", std::make_shared<Loader::Switching>("m-2")},
    };
}

TEST(FrameRate, StillFramesSlowDownOnlyWhileNoMatchIsLoaded)
{
    StageFixture f;
    MockLoader loader(NotLoaded());
    FrameRate frameRate(loader, f.Stage);
    // Differs from the 60 expected in the loop, so that value has to come from FrameRate and not
    // from this call.
    f.Stage.SetTargetFrameRate(30);
    frameRate.Start();

    // Only the two NotLoaded states, at 0 and 4, are slow; the error at 5 returns to every frame
    // although no match is shown.
    const int expected[] = {60, 1, 1, 1, 60, 1, 1};
    const auto life = MatchLife();
    for (size_t i = 0; i < life.size(); ++i) {
        loader.EmitState(life[i].second);
        EXPECT_EQ(f.Stage.RenderFrameInterval(), expected[i]) << i << " " << life[i].first;
        EXPECT_EQ(f.Stage.TargetFrameRate(), 60) << i;
    }
    // A target of 60 with an interval of 1 gives 60 still frames a second; an interval of 60 gives
    // 1.
    EXPECT_EQ(f.Stage.StillFrameRate(), 60.0);

    // Left slow, the menus wake once a second; after Dispose the loader is no longer followed.
    loader.EmitState(NotLoaded());
    EXPECT_EQ(f.Stage.StillFrameRate(), 1.0);
    frameRate.Dispose();
    loader.EmitState(std::make_shared<Loader::Loaded>());
    // Still the slow interval: a followed Loaded would have set it to 1.
    EXPECT_EQ(f.Stage.RenderFrameInterval(), 60);
}

TEST(FrameRate, ChangesNothingAtStartWhileAMatchIsLoaded)
{
    StageFixture f;
    MockLoader loader(std::make_shared<Loader::Loaded>());
    FrameRate frameRate(loader, f.Stage);
    f.Stage.SetTargetFrameRate(30);
    frameRate.Start();
    // The 30 survives, so Start leaves the target alone when a match is already there.
    EXPECT_EQ(f.Stage.TargetFrameRate(), 30);
    EXPECT_FALSE(frameRate.IsSlowRendering());
}

TEST(MatchSceneConfiguration, ShowsTheMatchObjectsFromTheLoadToTheUnloadAndKeepsThemOnAnError)
{
    StageFixture f;
    Node& table = f.Root().CreateChild("Table");
    Node& menu = f.Root().CreateChild("Menu");
    Node& gone = f.Root().CreateChild("Gone");
    MockLoader loader(NotLoaded());
    auto& configuration = f.Root().AddComponent<MatchSceneConfiguration>(
        std::vector {table.Ref(), gone.Ref()}, std::vector {menu.Ref()});
    // Destroyed after its reference was handed over and before the first state is applied.
    gone.Destroy(); // a destroyed object is passed over
    configuration.SetDependencies(loader);

    // An error keeps what was there: shown at 3, after Loaded, but hidden at 5, after NotLoaded.
    const bool tableShown[] = {false, true, true, true, false, false, true};
    const auto life = MatchLife();
    for (size_t i = 0; i < life.size(); ++i) {
        loader.EmitState(life[i].second);
        EXPECT_EQ(table.ActiveSelf(), tableShown[i]) << i << " " << life[i].first;
        EXPECT_EQ(menu.ActiveSelf(), !tableShown[i]) << i << " " << life[i].first;
    }

    configuration.Destroy();
    // The sequence ended with the table shown, and NotLoaded would hide it if it were still
    // followed.
    loader.EmitState(NotLoaded());
    EXPECT_TRUE(table.ActiveSelf()) << "a destroyed configuration no longer follows the loader";
}

} // namespace
} // namespace Kavelo::Testing
