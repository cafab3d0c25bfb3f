/*
 * Tests when the reload prompt shows, what it offers and what each answer leads to. Two sources
 * drive it: the publish status, which is the shared fixture's real bloc, and the loader, whose
 * states are set by hand. The fixture lets one frame pass after wiring, and from then on each
 * pushed state is expected to show at once, without running the loop.
 */
#include "Engine/EngineFakes.h"
#include "Engine/Widgets/Button.h"
#include "Flow/Prompts/GameReloader.h"
#include "FlowFixture.h"
#include "UI/OverlayFakes.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

/// The reload prompt over the real publish status of one match and loader states set by hand.
struct ReloaderFixture : FlowFixture {
    // Puts the loader in its loaded state before the wiring, so the prompt starts out hidden, then
    // runs a frame so that the component has started when the test begins.
    explicit ReloaderFixture(MatchRef match = Casual()) : FlowFixture(std::move(match))
    {
        Loader.Loaded();
        Reloader.SetDependencies(PublishStatusBloc, Loader, Actions, &CurrentMatch);
        Loop.RunFrames(1);
    }

    // Pushes the start before the failure, as a real publish would, with the same step for both.
    void PublishFails(int step)
    {
        PublishStatusBloc.PushEvent(std::make_shared<PublishStatusBloc::PublishStarted>(step));
        PublishStatusBloc.PushEvent(std::make_shared<PublishStatusBloc::PublishFailed>(
            step, std::make_exception_ptr(std::runtime_error("offline"))));
    }

    RecordingRenderer Renderer;
    FixedTextMeasurer Measurer;
    FakeImageSizes Images;
    // Takes the fixture's loop and the fakes above it, so it has to be declared after them and
    // before the nodes that it creates.
    Kavelo::Stage Stage {Loop.Loop, {Renderer, Measurer, &Images}};
    RecordingMatchActions Actions;
    LoaderStates Loader;
    Node& View = Stage.Canvas().CreateChild("Reloader");
    Node& Container = View.CreateChild("Prompt");
    Button& ReloadButton = Container.CreateChild("Reload").AddComponent<Button>();
    // Hides the counting reloader of the base fixture: in these tests the name means the real
    // component.
    GameReloader& Reloader = View.AddComponent<GameReloader>(Container, &ReloadButton);
};

} // namespace

// Walks one prompt through changes from both sources; the latest one decides, so a loader that
// moves on also takes down a prompt raised by a publish.
TEST(GameReloader, FollowsPublishErrorsAndTheLoader)
{
    ReloaderFixture fixture;
    EXPECT_FALSE(fixture.Reloader.IsShowing());

    // A failed publish shows the prompt although the match is loaded...
    fixture.PublishFails(1);
    EXPECT_TRUE(fixture.Reloader.IsShowing());
    // ...until the loader moves on to anything but an error.
    fixture.Loader.Loading();
    EXPECT_FALSE(fixture.Reloader.IsShowing());

    fixture.Loader.Failed();
    EXPECT_TRUE(fixture.Reloader.IsShowing());
    fixture.Loader.Loaded();
    EXPECT_FALSE(fixture.Reloader.IsShowing());

    // A publish that only starts again changes nothing.
    fixture.PublishStatusBloc.PushEvent(std::make_shared<PublishStatusBloc::PublishStarted>(2));
    EXPECT_FALSE(fixture.Reloader.IsShowing());
}

// Covers an error that was there before the component became active: enabling has to read the
// loader's current state, as no new change arrives.
TEST(GameReloader, AnErrorThatStandsWhenItStartsIsShown)
{
    ReloaderFixture fixture;
    fixture.PublishFails(1);
    // Clears the publish error's prompt, so that the later checks rest on the loader's error.
    fixture.Reloader.Hide();

    // Disabled, the prompt is hidden; enabled again, it shows for a loader in error.
    fixture.Loader.Failed();
    fixture.Reloader.SetEnabled(false);
    EXPECT_FALSE(fixture.Reloader.IsShowing());
    fixture.Reloader.SetEnabled(true);
    EXPECT_TRUE(fixture.Reloader.IsShowing());
}

// The prompt itself shows for both kinds of match; what differs is the reload button, which is
// switched off against the computer.
TEST(GameReloader, AComputerMatchIsOfferedOnlyTheWayOut)
{
    {
        ReloaderFixture fixture(Computer());
        fixture.Reloader.PromptReloadMatch();
        EXPECT_TRUE(fixture.Reloader.IsShowing());
        EXPECT_FALSE(fixture.ReloadButton.Owner().ActiveSelf());
    }
    // The first fixture has ended with its block, so the two matches do not run side by side.
    ReloaderFixture fixture(Casual());
    fixture.Reloader.PromptReloadMatch();
    EXPECT_TRUE(fixture.ReloadButton.Owner().ActiveSelf());
}

// Both answers close the prompt but go different ways: reloading raises the confirm signal,
// leaving requests a match action.
TEST(GameReloader, EachAnswerHidesThePrompt)
{
    ReloaderFixture fixture;
    int confirmed = 0;
    auto listening = fixture.Reloader.OnConfirmReload.Subscribe([&] { ++confirmed; });

    fixture.Reloader.PromptReloadMatch();
    fixture.Reloader.ReloadMatch();
    EXPECT_FALSE(fixture.Reloader.IsShowing());
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(fixture.Actions.Actions.empty());

    fixture.Reloader.PromptReloadMatch();
    fixture.Reloader.ExitGame();
    EXPECT_FALSE(fixture.Reloader.IsShowing());
    // Still 1 from the first answer, so leaving the game did not also confirm a reload.
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(fixture.Actions.Actions, std::vector<MatchAction> {MatchAction::ExitGame});
}
