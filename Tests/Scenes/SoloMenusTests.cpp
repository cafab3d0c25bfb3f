/*
 * Walks through the solo menus as a player does, from the main page to the options, the settings,
 * the rules and the modals for continuing, leaving and the bridge. Each test builds a Menus, which
 * joins the built views to the services of a SoloFixture and comes to rest, then taps buttons by
 * their text or calls a view directly. The pages share one animator, whose state name tells where
 * the menu stands. A tap runs just two frames, so a test calls Settle before it looks at a
 * finished page, and leaves it out to catch one in motion.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "Scenes/SceneTesting.h"
#include "Scenes/Solo/SoloMenuScenes.h"
#include "Scenes/Theme/Theme.h"
#include "Solo/SoloFixture.h"
#include "Solo/UI/SoloBridge.h"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

/// The solo menus on a real renderer at one screen size, with the edition's services injected.
struct Menus {
    explicit Menus(const ScreenSize& size) : Offscreen(Services.Test.Loop, size)
    {
        // The callback fills Views, which the lines below use straight away to inject the
        // services.
        Stage.LoadScene("SoloGame", [this](Node& root) { Views.emplace(BuildSoloMenus(root)); });
        auto& s = Services;
        Views->MainMenu.SetDependencies(s.GameSettings, s.SoloSettings);
        Views->OptionsMenu.SetDependencies(s.Manager, s.SoloSettings);
        Views->SettingsMenu.SetDependencies(s.SoloSettings, s.Analytics);
        Views->ContinueModal.SetDependencies(s.Manager, s.Saved);
        Views->ExitModal.SetDependencies(s.Manager, s.Analytics);
        Views->Bridge.SetDependencies(s.Analytics);
        // Ends at rest on the main page, so a test can tap at once without settling first.
        Settle();
    }

    /// Long enough for every page and modal to ease in or out and come to rest.
    void Settle() { Services.Test.RunFor(1s); }

    Animator& MenuAnimator() const { return *Views->MenuScreen.GetComponent<Animator>(); }
    // The result of Find is dereferenced here, so the name must be that of a node which the scene
    // builds under the menu screen.
    Node& Page(const char* name) const { return *Views->MenuScreen.Find(name); }

    /// The buttons that a tap would reach now, by their first text.
    Button* FindButton(const std::string& label) { return Testing::FindButton(Stage, label); }

    /// A finger down and up on the middle of the control, a frame each.
    void Tap(const std::string& label)
    {
        Button* button = FindButton(label);
        // A failed ASSERT leaves this function only: the failure is recorded, no tap is sent, and
        // the calling test carries on.
        ASSERT_NE(button, nullptr) << label;
        Testing::Tap(Stage, Services.Test, button->Owner());
    }

    void Draw() { Offscreen.Draw(); }

    // Declared first, because Offscreen is constructed on the loop inside it.
    SoloFixture Services;
    OffscreenStage Offscreen;
    Kavelo::Stage& Stage = Offscreen.Stage;
    std::optional<SoloMenuViews> Views;
};

/// Every text that shows is whole, stays in the panel that holds it, touches no other text of its
/// layer and can be read.
const TextRules MenuTexts {.Skip = TextRules::Unseen::WithGroups, .Whole = true, .LayersMayOverlap = true};

/// The screens that a player meets, each reached as a player reaches it.
const struct {
    // Open starts from a menu at rest and need not settle afterwards; the test that walks this
    // table does that.
    const char* Name;
    std::function<void(Menus&)> Open;
} Screens[] = {
    {"Main", [](Menus&) {}},
    {"Options", [](Menus& m) { m.Tap("Block"); }},
    {"Settings", [](Menus& m) { m.Tap("Settings"); }},
    {"Rules", [](Menus& m) { m.Tap("Rules"); }},
    {"Continue",
        [](Menus& m) {
            // The saved game has to be there before the tap. With one, the card leads to the
            // question whether to continue; without one, the same card opens the options page.
            m.Services.SaveGame(40, 35);
            m.Tap("Fives");
        }},
    {"Exit", [](Menus& m) { m.Views->ExitModal.OpenModal(); }},
    {"Bridge", [](Menus& m) { m.Views->Bridge.ToggleBridgeModal(true); }},
};

TEST(SoloMenus, EveryPageAndModalHoldsAtEverySize)
{
    // Seven screens at four sizes make 28 runs, each with menus of its own, so a game saved for
    // one screen cannot change the next.
    for (const auto& screen : Screens)
        for (const ScreenSize& size : Sizes) {
            SCOPED_TRACE(fmt::format("{} at {}", screen.Name, SizeName(size)));
            Menus menus(size);
            screen.Open(menus);
            // Opening leaves a page part way through its ease, and places and alphas are final
            // only after this.
            menus.Settle();
            // The picture and the check of the safe area both use what this draws, so it comes
            // after settling and before them.
            menus.Draw();
            WritePng(menus.Offscreen, "kavelo-solo-menus", fmt::format("{}-{}", screen.Name, SizeName(size)));
            ExpectTextsInTheirPanels(menus.Offscreen, MenuTexts);
            ExpectTouchTargets(menus.Offscreen);
            ExpectEverythingOnScreen(menus.Offscreen);
        }
}

TEST(SoloMenus, AtRestNothingIsDrawnAgain)
{
    Menus menus(Sizes[1]);
    // Draw is the text of a card here, not the method: the tap opens a page, so the test covers a
    // menu that has moved and come to rest again.
    menus.Tap("Draw");
    // An ease draws frames of its own and must be over before the counting starts.
    menus.Settle();
    ExpectNothingRedrawn(menus.Stage, menus.Services.Test, 1s);
}

TEST(SoloMenus, TheOptionsPageFillsItselfInAsItsClipOpensIt)
{
    Menus menus(Sizes[1]);
    ASSERT_NE(menus.FindButton("Block"), nullptr);
    // The options page is not active yet, so its buttons cannot be found. That makes finding Start
    // later a proof that the page opened.
    EXPECT_EQ(menus.FindButton("Start"), nullptr);

    // Nothing settles after this tap: the title is read when only the tap's two frames have
    // passed, while the page is still coming in.
    menus.Tap("Block");
    // The event comes at the start of the clip: the page never shows stale choices.
    EXPECT_EQ(menus.Page("OptionsPage").GetComponentsInChildren<Label>().front()->Text(), "Block Options");
    menus.Settle();
    EXPECT_TRUE(menus.Page("OptionsPage").ActiveSelf());
    EXPECT_FALSE(menus.Page("MainPage").ActiveSelf());
    EXPECT_EQ(menus.FindButton("Block"), nullptr);
    for (const char* label :
        {"50", "100", "150", "Novice", "Apprentice", "Pro", "Dominologist", "Start", "Back"})
        EXPECT_NE(menus.FindButton(label), nullptr) << label;

    menus.Tap("Dominologist");
    // The choice is stored on the tap, without waiting for Start, and under the variant whose card
    // opened the page. Dominologist is the last of the four levels, hence Four.
    EXPECT_EQ(menus.Services.SoloSettings.GetDifficulty(MatchVariant::Block), AIMatchDifficulty::Four);
    menus.Tap("Back");
    menus.Settle();
    EXPECT_TRUE(menus.Page("MainPage").ActiveSelf());
    EXPECT_FALSE(menus.Page("OptionsPage").ActiveSelf());
}

TEST(SoloMenus, EveryPageAndModalEasesInAndOutWithinTheirTime)
{
    Menus menus(Sizes[1]);
    const struct {
        const char* Case;
        std::function<void(bool)> Toggle;
        // Each lambda spells out Node& as its return type, since a deduced one would drop the
        // reference and try to copy the node.
        std::function<Node&()> Shown;
    } cases[] = {
        {"settings", [&](bool open) { menus.Views->MainMenu.ToggleSettings(open); },
            [&]() -> Node& { return menus.Page("SettingsPage"); }},
        {"rules", [&](bool open) { menus.Views->MainMenu.ToggleRulesModal(open); },
            [&]() -> Node& { return menus.Page("RulesModal"); }},
        {"exit", [&](bool open) { menus.Views->ExitModal.ToggleModal(open); },
            [&]() -> Node& { return *menus.Views->ExitModal.Owner().Find("Panel"); }},
        {"bridge", [&](bool open) { menus.Views->Bridge.ToggleBridgeModal(open); },
            [&]() -> Node& { return *menus.Views->Bridge.Owner().Find("Panel"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // All cases share one menu, so this also proves that the case before closed what it
        // opened.
        EXPECT_FALSE(c.Shown().ActiveInHierarchy());
        c.Toggle(true);
        // A tenth of a second falls inside the ease, so the alpha must lie strictly between 0 and
        // 1. A page that jumped open would already be at 1.
        menus.Services.Test.RunFor(0.1s);
        auto group = c.Shown().GetComponent<CanvasGroup>();
        EXPECT_TRUE(c.Shown().ActiveInHierarchy());
        EXPECT_GT(group->Alpha(), 0.0f);
        EXPECT_LT(group->Alpha(), 1.0f); // still easing in
        // Together with the 0.1 above this makes 0.35 seconds, by which the ease in must be done.
        // The way out gets 0.3.
        menus.Services.Test.RunFor(0.25s);
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
        c.Toggle(false);
        menus.Services.Test.RunFor(0.3s);
        EXPECT_FALSE(c.Shown().ActiveInHierarchy());
    }
    // The settings took the place of the main page, so closing them must have brought it back.
    EXPECT_TRUE(menus.Page("MainPage").ActiveSelf());
}

TEST(SoloMenus, StartingAGameBringsTheMenuBackToItsFirstPage)
{
    Menus menus(Sizes[1]);
    menus.Tap("Fives");
    menus.Settle();
    menus.Tap("Start");
    // Gives the game time to load and the menu time to return. Both are then checked, for the menu
    // must not stay on the options page behind the game.
    menus.Settle();
    EXPECT_EQ(menus.Services.LoaderState(), "Loaded");
    EXPECT_TRUE(menus.Page("MainPage").ActiveSelf());
    EXPECT_FALSE(menus.Page("OptionsPage").ActiveSelf());
    EXPECT_EQ(menus.MenuAnimator().CurrentState(), "Main");
}

TEST(SoloMenus, TheSettingsPageShowsTheStoredChoicesAndTheContinueModalItsGame)
{
    Menus menus(Sizes[1]);
    // Changed after the menus were built but before the page opens, so the page has to read the
    // stored value on opening.
    menus.Services.SoloSettings.SetPipsType(PipTheme::Black);
    menus.Tap("Settings");
    menus.Settle();
    // A button that cannot be found counts as not chosen.
    auto chosen = [&](const char* label) {
        auto button = menus.FindButton(label);
        return button && button->Owner().GetComponent<Animator>()->GetBool("Selected");
    };
    // Black pips were stored, and Mono is the choice that stands for them; tapping Colour further
    // down must store Color.
    EXPECT_TRUE(chosen("Mono"));
    EXPECT_FALSE(chosen("Colour"));
    EXPECT_TRUE(chosen("On"));
    menus.Tap("Colour");
    menus.Tap("Done");
    menus.Settle();
    EXPECT_EQ(menus.Services.SoloSettings.GetPipsType(), PipTheme::Color);
    EXPECT_FALSE(menus.Page("SettingsPage").ActiveSelf());

    // Saved only now, so the next tap on a card meets a stored game and opens the modal.
    menus.Services.SaveGame(10, 5);
    menus.Tap("Draw");
    menus.Settle();
    ASSERT_TRUE(menus.Views->ContinueModal.IsOpen());
    menus.Tap("Continue");
    menus.Settle();
    // Tells that the game now held is the saved one and not a newly started one.
    EXPECT_EQ(menus.Services.Held(), "saved");
    EXPECT_FALSE(menus.Views->ContinueModal.IsOpen());
}

TEST(SoloMenus, APageOrModalOnItsWayOutTakesNoTaps)
{
    const struct {
        const char* Case;
        std::function<void(Menus&)> Open;
        const char* Leave;
        /// What a quick second tap aims at, still showing while it goes.
        const char* Late;
        /// Where the menu comes to rest.
        const char* Rest;
    } cases[] = {
        {"the main page as the options come in", [](Menus&) {}, "Fives", "Rules", "OptionsIn"},
        {"the main page as the options come in", [](Menus&) {}, "Fives", "Settings", "OptionsIn"},
        {"the main page as the settings come in", [](Menus&) {}, "Settings", "Rules", "SettingsIn"},
        {"the options page as it goes", [](Menus& m) { m.Tap("Block"); }, "Back", "Start", "Main"},
        {"the exit modal as it closes", [](Menus& m) { m.Views->ExitModal.OpenModal(); }, "Keep playing",
            "Exit", "Main"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}: {} then {}", c.Case, c.Leave, c.Late));
        Menus menus(Sizes[1]);
        c.Open(menus);
        menus.Settle();
        // Found while the page is at rest and kept, to be compared with the button found during
        // the way out.
        Button* late = menus.FindButton(c.Late);
        ASSERT_NE(late, nullptr);
        int taps = 0;
        auto counting = late->Clicked.Subscribe([&] { ++taps; });

        menus.Tap(c.Leave);
        // With the two frames of the tap, five have passed: the page is on its way out but has not
        // yet gone.
        menus.Services.Test.RunFrames(3);
        ASSERT_EQ(menus.FindButton(c.Late), late) << "still showing as its page goes";
        menus.Tap(c.Late);
        menus.Settle();
        // Leave and Late name different buttons in every row, so the first tap adds nothing and
        // the count must be exactly 0.
        EXPECT_EQ(taps, 0);
        // The first tap must still have done its work: Fives leads to OptionsIn, and Back returns
        // to Main.
        EXPECT_EQ(menus.MenuAnimator().CurrentState(), c.Rest);
        EXPECT_FALSE(menus.Page("RulesModal").ActiveSelf()) << "the rules never open over another page";
        EXPECT_FALSE(menus.Views->ExitModal.IsOpen());
        EXPECT_NE(menus.Services.LoaderState(), "Loaded") << "no game starts";
    }
}

TEST(SoloMenus, WhatAModalCoversTakesNoTaps)
{
    Menus menus(Sizes[1]);
    menus.Tap("Rules");
    menus.Settle();
    // The cards of the main page stand under the rules' scrim.
    menus.Tap("Fives");
    // The tap above finds its card although the rules cover it, since the search goes by the tree
    // and not by what lies on top. The tap is really sent to that point, and the scrim has to stop
    // it.
    menus.Settle();
    // Had the card taken the tap, the animator would have gone on to the options.
    EXPECT_EQ(menus.MenuAnimator().CurrentState(), "RulesIn");
    EXPECT_FALSE(menus.Page("OptionsPage").ActiveSelf());
}

} // namespace
} // namespace Kavelo
