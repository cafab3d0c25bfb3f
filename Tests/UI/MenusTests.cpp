/*
 * Checks the in-game menu, the banner, the opponent countdown, the pause overlay and the fallback
 * view on a stage whose renderer, text measurer and image sizes are fakes. The fixtures stack up:
 * FlowFixture brings the loop and the match state, ViewsFixture adds the stage and a recorder of
 * match actions, and MenuFixture builds the menu's controls. A test acts by a direct call or by
 * raising a control's event, runs the loop by frames or seconds where time matters, then reads
 * animator flags, active nodes, recorded actions or remote records. Time moves only when a test
 * runs the loop.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/EngineFakes.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Toggle.h"
#include "Flow/FlowFixture.h"
#include "UI/Helpers/ToggleGroupController.h"
#include "UI/Menus/GameMenu.h"
#include "UI/Menus/JuiceBoxModal.h"
#include "UI/Menus/NoMatchFallbackView.h"
#include "UI/Menus/PausedOverlay.h"
#include "UI/Menus/WaitingForOpponentView.h"
#include "UI/OverlayFakes.h"
#include "ViewsTesting.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

using Condition = AnimatorCondition::Test;

// Gives the controller one state with no clip and no transitions, so nothing but the view changes
// the bool. A test can therefore read the flag straight after a call, without running a frame.
std::shared_ptr<AnimatorController> BoolOnly(const std::string& key)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{key, ParameterType::Bool}};
    controller->States = {{"Idle", nullptr}};
    return controller;
}

/// A views' stage over the real state holders of one match.
struct ViewsFixture : FlowFixture {
    explicit ViewsFixture(MatchRef match) : FlowFixture(std::move(match)) { }

    // Stage is built from these three, and members are initialised in the order they are declared,
    // so they must stay above it. They are also destroyed after it.
    RecordingRenderer Renderer;
    FixedTextMeasurer Measurer;
    FakeImageSizes Images;
    // The type is qualified because the member has the same name and hides it inside the struct.
    Kavelo::Stage Stage {Loop.Loop, {Renderer, Measurer, &Images}};
    RecordingMatchActions Actions;
    Node& Root = Stage.Canvas();
};

/// The in-game menu with every control it binds, and the settings updates it sends.
struct MenuFixture : ViewsFixture {
    // The body runs after all the member initialisers below, so the whole node tree and the menu
    // already exist here.
    explicit MenuFixture(MatchRef match = Casual()) : ViewsFixture(std::move(match))
    {
        // The toggles are added after Selector was created, so it has to collect them again
        // through ResetToggleItems. Tests then reach them as Items()[0] to Items()[2].
        for (int i = 0; i < 3; ++i)
            Haptics.CreateChild("Choice").AddComponent<Toggle>();
        Selector.ResetToggleItems();
        Menu.SetDependencies(Actions, CurrentMatch, Settings);
        Loop.RunFrames(1);
        // Subscribing comes after the wiring and the first frame, so Updates holds nothing that
        // was published during setup. The callback captures this, so the fixture must stay where
        // it was built.
        _updates = Settings.OnStateUpdated.Subscribe([this](const GameSettingsState& state) {
            Updates.push_back({Loop.Loop.GameTime(), state});
        });
    }

    // The game time is kept with the state so that a test can measure how long an update was held
    // back.
    struct Update {
        Seconds At;
        GameSettingsState State;
    };

    // The order of these references matters: each child is created from a node above it, and Menu
    // comes after them because its Parts refer to the controls.
    Node& MenuNode = Root.CreateChild("Menu");
    Animator& MenuAnimator = MenuNode.AddComponent<Animator>(BoolOnly("Show"));
    Node& Stats = MenuNode.CreateChild("Stats");
    Button& StatsButton = Stats.CreateChild("Statistics").AddComponent<Button>();
    Node& Commands = MenuNode.CreateChild("Commands");
    Button& Resign = Commands.CreateChild("Resign").AddComponent<Button>();
    Button& Mute = Commands.CreateChild("Mute").AddComponent<Button>();
    Node& Haptics = MenuNode.CreateChild("Haptics");
    ToggleGroupController& Selector = Haptics.AddComponent<ToggleGroupController>();
    Toggle& Spinner = MenuNode.CreateChild("Spinner").AddComponent<Toggle>();
    Slider& Volume = MenuNode.CreateChild("Volume").AddComponent<Slider>(0, 1, 1);
    GameMenu& Menu = MenuNode.AddComponent<GameMenu>(GameMenu::Parts {
        MenuAnimator, Stats, Commands, StatsButton, Resign, Mute, Selector, Spinner, Volume});
    std::vector<Update> Updates;

private:
    // Declared after Updates, so it is destroyed before the vector its callback writes to.
    Subscription _updates;
};

} // namespace

TEST(GameMenu, OffersTheCommandsThatTheMatchAllows)
{
    using S = MultiplayerMatchStatus;
    // The flags say which controls stay active. Muting a casual match in play takes away both
    // statistics and mute but leaves resign, and a blitz match in play differs from a casual one
    // only in its statistics.
    const struct {
        const char* Name;
        MatchRef Match;
        bool Stats, Mute, Resign;
    } cases[] = {
        {"finished casual", Ended({}), true, true, false},
        {"casual in play", Casual(), true, true, true},
        {"muted casual in play", Casual({.Muted = true}), false, false, true},
        {"casual waiting for an opponent", Ended({.Status = S::Matching, .HasOpponent = false}), false, false,
            false},
        {"blitz in play", Blitz("b-1", S::Open), false, true, true},
        {"computer in play", Computer(), false, false, true},
        {"finished computer", Computer("ai-1", 9, 155, 120), false, false, false},
    };
    for (const auto& [name, match, stats, mute, resign] : cases) {
        // A new fixture for each row keeps one match's active flags from carrying over into the
        // next.
        MenuFixture fixture(match);
        fixture.Menu.Show();
        EXPECT_TRUE(fixture.MenuAnimator.GetBool("Show")) << name;
        EXPECT_EQ(fixture.Stats.ActiveSelf(), stats) << name;
        EXPECT_EQ(fixture.Mute.Owner().ActiveSelf(), mute) << name;
        EXPECT_EQ(fixture.Resign.Owner().ActiveSelf(), resign) << name;
        // The parent follows its two buttons. The finished casual match keeps it for mute alone
        // (true || false), while the finished computer match has neither and hides it.
        EXPECT_EQ(fixture.Commands.ActiveSelf(), mute || resign) << name;
    }
}

TEST(GameMenu, DoesNotOpenWithoutAMatch)
{
    MenuFixture fixture;
    // The match is cleared after the menu was wired to it, so Show has to look at the current
    // match when it is called. No frame runs in between.
    fixture.MatchBloc.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
    fixture.Menu.Show();
    EXPECT_FALSE(fixture.MenuAnimator.GetBool("Show"));
    EXPECT_FALSE(fixture.Menu.IsShowing());
}

TEST(GameMenu, ShowsTheSettingsWithoutSendingThem)
{
    MenuFixture fixture;
    GameSettingsChange change;
    change.AudioVolume = 0.25f;
    change.HapticsFrequency = HapticsFrequency::Never;
    change.SpinnerHighlightEnabled = false;
    fixture.Settings.UpdateState(change);
    // Drops what UpdateState itself published, so the empty check at the end speaks for Show
    // alone.
    fixture.Updates.clear();

    fixture.Menu.Show();
    // Two seconds is longer than the one second a slider move is held back, so an update set off
    // by filling in the controls would have arrived by now.
    fixture.Loop.RunFor(2s);
    EXPECT_FLOAT_EQ(fixture.Volume.Value(), 0.25f);
    // The first toggle stands for Never, which is why it is on and the third is off.
    EXPECT_TRUE(fixture.Selector.Items()[0]->Toggle().IsOn());
    EXPECT_FALSE(fixture.Selector.Items()[2]->Toggle().IsOn());
    EXPECT_FALSE(fixture.Spinner.IsOn());
    EXPECT_TRUE(fixture.Updates.empty());
}

TEST(GameMenu, SendsTheVolumeOnlyOnceTheSliderRests)
{
    MenuFixture fixture;
    const Seconds start = fixture.Loop.Loop.GameTime();
    // The moves are 0.1 s apart, far less than the one-second wait, so each one starts the wait
    // again and the values in between are never sent.
    for (float volume : {0.9f, 0.7f, 0.5f, 0.3f, 0.2f}) {
        fixture.Volume.SetValue(volume);
        fixture.Loop.RunFor(0.1s);
    }
    // The loop ran 0.1 s after the last SetValue, so that is taken off again. With a start at 0
    // the moves fall at 0, 0.1, 0.2, 0.3 and 0.4 s, the clock reads 0.5 s and lastMove is 0.4 s.
    const Seconds lastMove = fixture.Loop.Loop.GameTime() - Seconds(0.1);
    fixture.Loop.RunFor(0.8s);
    EXPECT_TRUE(fixture.Updates.empty()); // still within a second of the last move
    // The earlier check stood 0.9 s after the last move; this run brings it to 1.9 s, past the
    // wait.
    fixture.Loop.RunFor(1s);
    ASSERT_EQ(fixture.Updates.size(), 1u);
    EXPECT_FLOAT_EQ(fixture.Updates[0].State.AudioVolume, 0.2f);
    EXPECT_NEAR((fixture.Updates[0].At - lastMove).count(), 1.0, 0.05);
    // Shows that the five moves really fell within one wait; had they been spread wider, more than
    // one update could be right.
    EXPECT_LT((lastMove - start).count(), 0.5);
}

TEST(GameMenu, HapticsChoicesOutsideTheRowKeepTheFrequency)
{
    MenuFixture fixture;
    GameSettingsChange low;
    low.HapticsFrequency = HapticsFrequency::Low;
    fixture.Settings.UpdateState(low);
    fixture.Updates.clear();

    // The row has indexes 0 to 2, so 5 matches no choice. The handler leaves Low in place instead
    // of failing.
    fixture.Menu.OnHapticsValueChanged(5);
    ASSERT_EQ(fixture.Updates.size(), 1u); // an update is still sent
    EXPECT_EQ(fixture.Updates[0].State.HapticsFrequency, HapticsFrequency::Low);

    // Goes through the toggle itself, which proves that the selector passes the choice on to the
    // menu without a frame being run.
    fixture.Selector.Items()[0]->Toggle().SetIsOn(true); // the player picks "off"
    ASSERT_EQ(fixture.Updates.size(), 2u);
    EXPECT_EQ(fixture.Updates[1].State.HapticsFrequency, HapticsFrequency::Never);

    fixture.Menu.Show(); // the switch shows the highlight as on
    fixture.Spinner.SetIsOn(false);
    // The count goes from two to three, so the Show above added no update of its own.
    ASSERT_EQ(fixture.Updates.size(), 3u);
    EXPECT_FALSE(fixture.Updates[2].State.SpinnerHighlightEnabled);
}

TEST(GameMenu, EachCommandGoesToTheMatchAndClosesTheMenu)
{
    const struct {
        MatchRef Match;
        // A function is stored rather than a button because the fixture that owns the button is
        // only built inside the loop below.
        Button& (*Tap)(MenuFixture&);
        MatchAction Sent;
    } cases[] = {
        {Computer(), [](MenuFixture& f) -> Button& { return f.Resign; }, MatchAction::DeleteAIMatch},
        {Casual(), [](MenuFixture& f) -> Button& { return f.Resign; }, MatchAction::ResignMultiplayer},
        {Blitz("b-1", MultiplayerMatchStatus::Open), [](MenuFixture& f) -> Button& { return f.Resign; },
            MatchAction::ResignMultiplayer},
        {Casual(), [](MenuFixture& f) -> Button& { return f.Mute; }, MatchAction::MuteOpponent},
        {Casual(), [](MenuFixture& f) -> Button& { return f.StatsButton; }, MatchAction::ShowStatsVsOpponent},
    };
    for (const auto& [match, tap, sent] : cases) {
        MenuFixture fixture(match);
        fixture.Menu.Show();
        tap(fixture).Clicked.Raise();
        // Comparing the whole list also rules out a second action from the same tap. Resigning is
        // the case that splits by match kind: a computer match is deleted, the others are
        // resigned.
        EXPECT_EQ(fixture.Actions.Actions, std::vector<MatchAction> {sent});
        EXPECT_FALSE(fixture.MenuAnimator.GetBool("Show"));
    }
}

TEST(GameMenu, ClosesWhenTheApplicationComesBack)
{
    MenuFixture fixture;
    fixture.Menu.Show();
    fixture.Menu.OnApplicationResumed();
    EXPECT_FALSE(fixture.MenuAnimator.GetBool("Show"));
}

TEST(JuiceBoxModal, WritesItsTextAndIsNotCutShortByAnOldHide)
{
    ViewsFixture fixture(Casual());
    Node& banner = fixture.Root.CreateChild("Banner");
    Label& first = banner.CreateChild("Text").AddComponent<Label>();
    Label& shadow = banner.CreateChild("Shadow").AddComponent<Label>();
    auto controller = std::make_shared<AnimatorController>();
    // Showing and Hiding share this clip, whose finished event comes at its end, 0.5 s in.
    auto clip = std::make_shared<AnimationClip>(
        AnimationClip {"Show", 0.5, false, {}, {{0.5, AnimatorView::FinishedEvent}}});
    controller->Parameters = {{"Show", ParameterType::Trigger}, {"Hide", ParameterType::Trigger}};
    controller->States = {{"Hidden", nullptr}, {"Showing", clip}, {"Hiding", clip}};
    // Showing can be left by the Hide trigger or, with no condition, straight to Hidden. A Hide
    // trigger still set from earlier would take the first way and cut the banner short.
    controller->Transitions = {
        {"Hidden", "Showing", {{"Show", Condition::If}}, {}},
        {"Showing", "Hiding", {{"Hide", Condition::If}}, {}},
        {"Showing", "Hidden", {}, 1.0},
        {"Hiding", "Hidden", {}, 1.0},
    };
    auto& animator = banner.AddComponent<Animator>(controller);
    auto& modal =
        banner.AddComponent<JuiceBoxModal>(MultipleText({WeakRef<Label>(first), WeakRef<Label>(shadow)}));
    modal.SetAnimator(animator);

    modal.Hide(); // asked while away: it must not end the next banner early
    int ends = 0;
    auto subscription = modal.ShowCompleted().Subscribe([&] { ++ends; });
    modal.Show("Pass!");
    EXPECT_EQ(first.Text(), "Pass!");
    EXPECT_EQ(shadow.Text(), "Pass!");
    // At 0.3 s the 0.5 s clip is still playing, so being in Showing proves that the early Hide had
    // no effect.
    fixture.Loop.RunFor(0.3s);
    EXPECT_TRUE(animator.IsInState("Showing"));
    fixture.Loop.RunFor(1s);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(animator.IsInState("Hidden"));
}

TEST(WaitingForOpponentView, CountsDownWhileVisible)
{
    ViewsFixture fixture(Blitz("b-1", MultiplayerMatchStatus::Starting));
    Node& node = fixture.Root.CreateChild("Waiting");
    Label& countdown = node.CreateChild("Countdown").AddComponent<Label>();
    // The key comes from the view, so the controller's parameter and the one the view sets cannot
    // drift apart.
    auto& animator = node.AddComponent<Animator>(BoolOnly(WaitingForOpponentView::IsVisibleKey()));
    auto& view =
        node.AddComponent<WaitingForOpponentView>(animator, MultipleText({WeakRef<Label>(countdown)}));
    view.Show();
    view.SetTime(27);
    EXPECT_TRUE(view.IsVisible());
    EXPECT_EQ(countdown.Text(), "27");
    view.Hide();
    EXPECT_FALSE(view.IsVisible());
    animator.Destroy();
    // Gives the destruction a frame to take effect before the view is used again.
    fixture.Loop.RunFrames(1);
    view.Hide(); // the animator is gone: nothing to do, and nothing fails
    EXPECT_FALSE(view.IsVisible());
}

TEST(PausedOverlay, FollowsTheTimeScaleAFrameBehind)
{
    ViewsFixture fixture(Casual());
    Node& node = fixture.Root.CreateChild("Paused");
    Node& overlay = node.CreateChild("Overlay");
    auto& paused = node.AddComponent<PausedOverlay>(overlay);
    fixture.Loop.RunFrames(1);
    EXPECT_FALSE(overlay.ActiveSelf());

    // The limit lies at 0.1, which still counts as paused while 0.11 does not. The steps go back
    // and forth so that both showing and hiding are seen, and the last one shows that the overlay
    // still updates at a scale of 0.
    const struct {
        double Scale;
        bool Shown;
    } steps[] = {{0.11, false}, {0.1, true}, {0.5, false}, {0, true}};
    for (const auto& [scale, shown] : steps) {
        fixture.Loop.Loop.SetTimeScale(scale);
        fixture.Loop.RunFrames(1);
        EXPECT_EQ(overlay.ActiveSelf(), shown) << scale;
        EXPECT_EQ(paused.IsOverlayShowing(), shown) << scale;
    }

    paused.Resume();
    EXPECT_EQ(fixture.Loop.Loop.TimeScale(), 1);
    // Exactly one record means that the scale changes above were not logged, only the manual
    // resume.
    ASSERT_EQ(fixture.Remote.Records.size(), 1u);
    EXPECT_EQ(fixture.Remote.Records[0].Type, "Manual Resume Game");
    EXPECT_EQ(fixture.Remote.Records[0].Severity, LogSeverity::Info);
    EXPECT_EQ(fixture.Remote.Records[0].Detail, "");
    // Resume sets the scale at once, but the overlay notices only on the next frame.
    fixture.Loop.RunFrames(1);
    EXPECT_FALSE(overlay.ActiveSelf());
}

TEST(NoMatchFallbackView, ReportsTheLoaderAndTimeScaleOnItsWayOut)
{
    ViewsFixture fixture(Casual());
    LoaderStates loader;
    loader.Loading();
    auto& view = fixture.Root.CreateChild("Fallback").AddComponent<NoMatchFallbackView>();
    view.SetDependencies(fixture.Actions, loader);
    // A scale other than 1 makes the number in the report recognisable: the detail is the loader's
    // state, a space and 0.5.
    fixture.Loop.Loop.SetTimeScale(0.5);
    view.ExitGame();
    ASSERT_EQ(fixture.Remote.Records.size(), 1u);
    EXPECT_EQ(fixture.Remote.Records[0].Type, "Exit from fallback");
    EXPECT_EQ(fixture.Remote.Records[0].Detail, "MatchLoaderBloc+Loading 0.5");
    // Reporting does not replace leaving: the exit is still asked for, once.
    EXPECT_EQ(fixture.Actions.Actions, std::vector<MatchAction> {MatchAction::ExitGame});
}
