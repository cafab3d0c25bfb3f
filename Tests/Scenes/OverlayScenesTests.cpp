/*
 * Checks the overlays of a match, such as the menu, the reload prompt, the banners and the game
 * over modal, on a stage drawn off screen. A test constructs an Overlays, which builds the scene
 * and wires the views to the state holders of its base fixture, then opens a view, lets the loop
 * run and reads back the node tree, the drawn frame or what a subscription recorded. The check for
 * the safe area reads the frame that the last Draw stored, so the order is open, run, draw, check.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "Flow/FlowFixture.h"
#include "Flow/Prompts/GameReloader.h"
#include "Match/Blocs/PublishStatusBloc.h"
#include "Models/MatchExtensions.h"
#include "Scenes/SceneTesting.h"
#include "Scenes/Table/OverlayScenes.h"
#include "Scenes/Table/TableScene.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Screen.h"
#include "Services/Audio/AudioHaptics.h"
#include "UI/Hud/MatchHud.h"
#include "UI/Menus/GameMenu.h"
#include "UI/Menus/JuiceBoxModal.h"
#include "UI/Menus/LockedRoundModal.h"
#include "UI/Menus/NoMatchFallbackView.h"
#include "UI/Menus/PausedOverlay.h"
#include "UI/Menus/WaitingForOpponentView.h"
#include "UI/Modals/GameOverModal.h"
#include "UI/OverlayFakes.h"
#include "UI/Views/GameViewRefs.h"
#include "UI/ViewsTesting.h"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

/// The overlays over the felt, or over the table as the game scene builds them, drawn with the real
/// renderer at one screen size, with the state holders of one match behind them.
struct Overlays : FlowFixture {
    // The fixture is the base class and so is complete before any member, which lets Offscreen be
    // built on its loop. The match is moved into the fixture and is not used here again.
    Overlays(const ScreenSize& size, MatchRef match, bool overTheTable = false)
        : FlowFixture(std::move(match)), Offscreen(Loop.Loop, size)
    {
        LoadTurn();
        // The callback fills Table and Views, and the lines below dereference Views at once, so
        // the scene has to be built by the time LoadScene returns.
        Offscreen.Stage.LoadScene("Overlays", [this, overTheTable](Node& root) {
            if (overTheTable)
                Table.emplace(BuildTable(root, Refs));
            else
                Screen(root);
            Views.emplace(BuildOverlays(root));
        });
        // Refs was passed into BuildTable, but the references of the finished table exist only
        // once that call has returned, so they are taken over here.
        if (Table)
            Refs.Assign(Table->Refs);
        // The actions are a component added to the built node. It gets its own dependencies first,
        // so the modal is handed one that is ready to use.
        auto& actions =
            Views->GameOverActionsNode.AddComponent<GameOverModalActions>(Views->GameOverActionsParts);
        actions.SetDependencies(CurrentMatch, Actions);
        Views->GameOver.SetGameOverActions(actions);
        // Trail belongs to the fixture. The test of the game over clip searches it for the entry
        // that the modal leaves when its animation finishes.
        Views->GameOver.SetDependencies(CurrentMatch, Actions, GameTurnBloc, Avatars, &Trail);
        Views->Menu.SetDependencies(Actions, CurrentMatch, Settings);
        Views->Reloader.SetDependencies(PublishStatusBloc, Loader, Actions, &CurrentMatch);
        Views->Fallback.SetDependencies(Actions, Loader);
        // Two frames pass before a test gets the object, so no test starts on the very frame of
        // the build.
        Loop.RunFrames(2);
    }

    void Draw() { Offscreen.Draw(); }

    // Declared ahead of Stage, which binds to a member of it. Members are destroyed in reverse
    // order, so Views and Table go before the stage that their nodes were built in.
    OffscreenStage Offscreen;
    Kavelo::Stage& Stage = Offscreen.Stage;
    RecordingMatchActions Actions;
    InstantAvatars Avatars;
    LoaderStates Loader;
    GameViewRefs Refs;
    // Holds a value only when the constructor was given overTheTable; a test that reads it must
    // pass true. Views is filled in both cases.
    std::optional<TableViews> Table;
    std::optional<OverlayViews> Views;
};

/// What a player would notice on a screen at rest: a text cut off, leaving its panel, overlapping
/// another or too small; a control too small for a finger; anything beyond the safe area but the
/// felt and the scrim; and a whole text cut short with an ellipsis.
void ExpectAPlayableScreen(Overlays& drawn)
{
    // Skip keeps its default, so a label with no alpha is still checked, and LayersMayOverlap
    // stays off, so texts on different modals may not cross either. Only labels with identical
    // words may lie on each other.
    ExpectTextsInTheirPanels(drawn.Offscreen, {.Whole = true, .SameWordsMayOverlap = true});
    ExpectTouchTargets(drawn.Offscreen);
    // Reads the commands of the last Draw, while the two checks above read the live tree. A caller
    // must therefore draw after the last change.
    ExpectEverythingOnScreen(drawn.Offscreen);
}

/// Opens an overlay at every size, lets it settle, draws it, keeps the picture and checks it.
void CheckAtEverySize(
    const char* name, const std::function<MatchRef()>& match, const std::function<void(Overlays&)>& open)
{
    // Each size gets a new Overlays and a new match, so nothing carries over from one size to the
    // next. That is why the match comes as a function and not as a value.
    for (const ScreenSize& size : Sizes) {
        SCOPED_TRACE(fmt::format("{} at {}", name, SizeName(size)));
        Overlays drawn(size, match());
        open(drawn);
        drawn.Loop.RunFor(2s);
        drawn.Draw();
        // Written before the checks, so a size that fails leaves its picture to look at. The menu
        // at the first size becomes Menu-360x640.png.
        WritePng(drawn.Offscreen, "kavelo-overlays", fmt::format("{}-{}", name, SizeName(size)));
        ExpectAPlayableScreen(drawn);
    }
}

MatchRef Won()
{
    return Computer("ai-1", 9, 155, 120);
}

// The two statuses mirror each other, and the scores, 95 to 150, agree with them. Keep all four in
// step when changing one.
MatchRef Lost()
{
    return Ended({.Local = PlayerInMatchStatus::Lost,
        .Opponent = PlayerInMatchStatus::Won,
        .LocalScore = 95,
        .OpponentScore = 150});
}

} // namespace

TEST(OverlayScenes, BuildEverythingHiddenAtEverySize)
{
    for (const ScreenSize& size : Sizes) {
        SCOPED_TRACE(SizeName(size));
        Overlays drawn(size, Won());
        // A second passes with nothing opened, so an overlay that came up by itself after a short
        // delay would be caught too.
        drawn.Loop.RunFor(1s);
        drawn.Draw();
        // Only the felt is drawn: every overlay starts hidden.
        EXPECT_EQ(drawn.Offscreen.Frame.Commands.size(), 1u);
        // The draw list alone would miss a button that draws nothing, so the tree is searched as
        // well.
        EXPECT_TRUE(drawn.Stage.Canvas().GetComponentsInChildren<Button>().empty());
    }
}

TEST(OverlayScenes, BannersReportTheEndOfTheirClipsOnce)
{
    Overlays drawn(Sizes[1], Won());
    JuiceBoxModal& banner = drawn.Views->JuiceBox;
    EXPECT_TRUE(PlaysToEndOnce(banner, drawn.Loop, [&] { banner.Show("Pass!"); }));
    // Sent away early, the banner reports the end of its hide instead.
    EXPECT_TRUE(PlaysToEndOnce(banner, drawn.Loop, [&] {
        banner.Show("New Round");
        // Ten frames let the show clip get under way, so that Hide cuts it off instead of coming
        // before it.
        drawn.Loop.RunFrames(10);
        banner.Hide();
    }));
    LockedRoundModal& scored = drawn.Views->LockedRound;
    EXPECT_TRUE(PlaysToEndOnce(scored, drawn.Loop, [&] {
        // The name goes in before Show, so the banner has it from its first frame.
        scored.SetWhoScoredName("ada");
        scored.Show();
    }));
    // Reporting the end is not enough: after all three runs both animators must have come back to
    // their hidden state.
    for (auto* animator : {banner.Animator(), scored.Animator()})
        EXPECT_EQ(animator->CurrentState(), "Hidden");
}

TEST(OverlayScenes, TheGameOverClipCallsItsHooksAndCompletesOnce)
{
    for (MatchRef match : {Won(), Lost()}) {
        SCOPED_TRACE(match->ToString());
        Overlays drawn(Sizes[1], match);
        std::vector<AudioHapticKey> sounds;
        // Subscribed before Show, so a sound at the very start of the clip is not missed. The
        // handler writes into sounds by reference, and listening is declared after it, so it goes
        // first at the end of each round.
        auto listening = AudioHaptics::OnFire.Subscribe([&](AudioHapticKey key) { sounds.push_back(key); });
        int completions = 0;
        drawn.Views->GameOver.Show([&] { ++completions; });
        drawn.Loop.RunFor(3s);
        // A count, unlike a flag, also catches a callback that runs twice.
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(drawn.Trail.Contains("GOM: AnimFinish"));
        EXPECT_TRUE(drawn.Views->GameOverActionsParts.Animator.GetBool("Show"));
        if (MatchExtensions::DidPlayerWin(*match)) {
            // Whole lists are compared, so a missing, repeated or misplaced sound fails. A win
            // fires four sounds, a loss two.
            EXPECT_EQ(sounds,
                (std::vector<AudioHapticKey> {AudioHapticKey::VictoryFanfare, AudioHapticKey::SlowMo,
                    AudioHapticKey::Thud, AudioHapticKey::Shimmer}));
        } else {
            EXPECT_EQ(
                sounds, (std::vector<AudioHapticKey> {AudioHapticKey::LossFanfare, AudioHapticKey::Thud}));
        }
        // At rest the modal draws nothing new: the confetti has gone and nothing moves.
        ExpectNothingRedrawn(drawn.Stage, drawn.Loop, 1s);
    }
}

TEST(OverlayScenes, TheGameOverModalHoldsAtEverySize)
{
    // The completion callback is left empty, because only the look of the modal matters here.
    const auto open = [](Overlays& drawn) { drawn.Views->GameOver.Show({}); };
    CheckAtEverySize("GameOverWon", Won, open);
    CheckAtEverySize("GameOverLost", Lost, open);
}

TEST(OverlayScenes, TheMenuHoldsAtEverySize)
{
    CheckAtEverySize(
        "Menu", [] { return Casual(); }, [](Overlays& drawn) { drawn.Views->Menu.Show(); });
    // The picture name differs from the one above, because a second run under the same name would
    // overwrite the first run's pictures.
    CheckAtEverySize("MenuComputer", Won, [](Overlays& drawn) { drawn.Views->Menu.Show(); });
}

TEST(OverlayScenes, TheReloadPromptHoldsAtEverySize)
{
    CheckAtEverySize(
        "Reload", [] { return Casual(); },
        [](Overlays& drawn) { drawn.Views->Reloader.PromptReloadMatch(); });
    CheckAtEverySize(
        "ReloadComputer", Won, [](Overlays& drawn) { drawn.Views->Reloader.PromptReloadMatch(); });
}

TEST(OverlayScenes, TheReloadPromptSaysWhetherTheMatchFailedToLoadOrToKeepUp)
{
    // Nothing calls PromptReloadMatch here: the failed state of the loader must bring up the
    // prompt by itself, through the dependency set in Overlays.
    CheckAtEverySize(
        "ReloadAfterAFailedLoad", [] { return Casual(); }, [](Overlays& drawn) { drawn.Loader.Failed(); });

    Overlays drawn(Sizes[1], Casual());
    // Picks the first label under the prompt that begins with "The match". With no such label it
    // returns an empty string, which equals neither message, so the comparison fails instead of
    // crashing.
    auto message = [&] {
        for (const Label* label : drawn.Views->Reloader.Owner().GetComponentsInChildren<Label>())
            if (label->Text().starts_with("The match"))
                return label->Text();
        return std::string();
    };
    const std::string loadFailed = "The match could not be loaded.";
    const std::string outOfDate = "The match could not be brought up to date.";
    drawn.Loader.Failed();
    ASSERT_TRUE(drawn.Views->Reloader.IsShowing());
    EXPECT_EQ(message(), loadFailed);
    drawn.Loader.Loaded();
    // A step that the server refused keeps its own words, and so does a match no longer trusted.
    drawn.PublishStatusBloc.PushEvent(std::make_shared<PublishStatusBloc::PublishStarted>(1));
    // Carries the same 1 as the PublishStarted event before it, so both speak of one step.
    drawn.PublishStatusBloc.PushEvent(std::make_shared<PublishStatusBloc::PublishFailed>(
        1, std::make_exception_ptr(std::runtime_error("refused"))));
    ASSERT_TRUE(drawn.Views->Reloader.IsShowing());
    EXPECT_EQ(message(), outOfDate);
    // The prompt has not been hidden since the refused step, so this asks that a failed load
    // replaces the words of a prompt already open.
    drawn.Loader.Failed();
    EXPECT_EQ(message(), loadFailed);
    drawn.Views->Reloader.Hide();
    // The loader still stands at its failure, yet a prompt asked for directly shows the other
    // message. The words follow what opened the prompt, not the loader's last state.
    drawn.Views->Reloader.PromptReloadMatch();
    EXPECT_EQ(message(), outOfDate);
}

TEST(OverlayScenes, OnlyTheGameOverModalLetsTheNavigationBarBelowBeTapped)
{
    const struct {
        const char* Case;
        std::function<void(Overlays&)> Open;
        bool Reachable;
    } cases[] = {
        {"menu", [](Overlays& drawn) { drawn.Views->Menu.Show(); }, false},
        {"reload prompt", [](Overlays& drawn) { drawn.Views->Reloader.PromptReloadMatch(); }, false},
        // A finished match is left by the navigation bar: the modal's dimming lets its taps through.
        {"game over", [](Overlays& drawn) { drawn.Views->GameOver.Show({}); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // The table is built as well, because the navigation bar under test belongs to its match
        // HUD.
        Overlays drawn(Sizes[1], Won(), true);
        Node& nav = *drawn.Table->MatchHud.Owner().Find("SafeArea/TopPanel/Nav");
        Node* buttons[] = {nav.Find("Back"), nav.Find("Menu")};
        int taps[] = {0, 0};
        Disposables counting;
        // The index is captured by value, since the loop variable is gone by the time a tap
        // arrives; the counters are captured by reference.
        for (int i : {0, 1})
            counting += buttons[i]->GetComponent<Button>()->Clicked.Subscribe([&taps, i] { ++taps[i]; });
        // A first round with nothing open proves that both buttons answer. Without it, a count
        // that stays still later could also mean a button that never worked.
        for (int i : {0, 1})
            Tap(drawn.Stage, drawn.Loop, *buttons[i]);
        ASSERT_EQ(taps[0], 1) << "with nothing open the way back answers";
        ASSERT_EQ(taps[1], 1) << "with nothing open the menu button answers";

        c.Open(drawn);
        drawn.Loop.RunFor(2s);
        for (int i : {0, 1})
            Tap(drawn.Stage, drawn.Loop, *buttons[i]);
        // Each count stands at 1 from the first round. A tap that gets through the overlay makes
        // it 2, one that is held back leaves it at 1.
        EXPECT_EQ(taps[0], c.Reachable ? 2 : 1) << "back";
        EXPECT_EQ(taps[1], c.Reachable ? 2 : 1) << "menu";
    }
}

TEST(OverlayScenes, AModalOnItsWayOutTakesNoTaps)
{
    const struct {
        const char* Case;
        std::function<void(Overlays&)> Open;
        std::function<void(Overlays&)> Leave;
        const char* Late;
    } cases[] = {
        {"menu", [](Overlays& drawn) { drawn.Views->Menu.Show(); },
            [](Overlays& drawn) { Tap(drawn.Stage, drawn.Loop, FindButton(drawn.Stage, "Close")->Owner()); },
            "Close"},
        {"game over", [](Overlays& drawn) { drawn.Views->GameOver.Show({}); },
            [](Overlays& drawn) { drawn.Views->GameOver.Hide(); }, "Share"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Overlays drawn(Sizes[1], Won());
        c.Open(drawn);
        drawn.Loop.RunFor(2s);
        // Found while the modal is fully open and kept, so that the later search can prove it is
        // the same button that is still there.
        Button* late = FindButton(drawn.Stage, c.Late);
        ASSERT_NE(late, nullptr);
        int taps = 0;
        auto counting = late->Clicked.Subscribe([&] { ++taps; });
        c.Leave(drawn);
        // Taken after Leave, because leaving may itself be a tap on the counted button. The menu
        // is closed through Close, so before is 1; the game over modal is hidden by a call, so
        // before is 0.
        const int before = taps;
        // A quick second tap, while the modal fades out: the button still shows, but is on its way.
        drawn.Loop.RunFrames(2);
        ASSERT_EQ(FindButton(drawn.Stage, c.Late), late) << "still there as it fades";
        Tap(drawn.Stage, drawn.Loop, late->Owner());
        EXPECT_EQ(taps, before);
    }
}
