/*
 * Drives the solo menus, buttons and links as a player's taps would and checks what they store,
 * play, track and set on their animators. A choice goes from a page into SoloSettings and on to
 * the in-memory preferences, while the page's look is read back from labels and the Selected
 * parameters. Pages fill themselves in when they are shown, so tests call OnShowGameOptions or
 * switch the page's node off and on before reading them. The recorded sounds pile up over a test,
 * and some tests clear them to hear one tap alone.
 */
#include "Runtime/Device.h"
#include "Solo/SoloFixture.h"
#include "Solo/SoloLinker.h"
#include "Solo/UI/ButtonAnimTrigger.h"
#include "Solo/UI/RatePromptModal.h"
#include "Solo/UI/SoloBridge.h"
#include "Solo/UI/SoloButton.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;

// Turns a row of choices into flags in the same order, so {false, true, false} means that the
// middle one is marked.
std::vector<bool> Selected(const std::vector<Animator*>& choices)
{
    std::vector<bool> selected;
    for (const auto* choice : choices)
        selected.push_back(choice->GetBool(SoloGameOptionsMenu::SelectedKey));
    return selected;
}

// Reads the options page back from the scene tree instead of asking the view, so the tests see
// what a player would. It relies on the node names and the order of creation in SoloFixture.
struct OptionsFixture : SoloFixture {
    std::vector<Animator*> Scores() const { return Children("Choice", 0, 3); }
    // Score and level choices share one name; the first three belong to the scores and are skipped
    // here.
    std::vector<Animator*> Levels() const { return Children("Choice", 3, 4); }
    std::vector<std::string> ScoreTexts() const
    {
        std::vector<std::string> texts;
        Node& options = *Root.Find("Options");
        for (size_t i = 0; i < options.ChildCount(); ++i)
            if (options.Child(i).Name() == "Score")
                texts.push_back(options.Child(i).GetComponent<Label>()->Text());
        return texts;
    }
    std::string Title() const { return Root.Find("Options/Title")->GetComponent<Label>()->Text(); }

private:
    // Collects the matches in child order, stops at skip + count, then drops the first skip. For
    // the levels that is seven found and three dropped, leaving four. There must be at least skip
    // matches for the range at the end to be valid, which the fixture's seven choices ensure.
    std::vector<Animator*> Children(const char* name, size_t skip, size_t count) const
    {
        std::vector<Animator*> found;
        Node& options = *Root.Find("Options");
        for (size_t i = 0; i < options.ChildCount() && found.size() < skip + count; ++i)
            if (options.Child(i).Name() == name)
                found.push_back(options.Child(i).GetComponent<Animator>());
        return {found.begin() + long(skip), found.end()};
    }
};

TEST(SoloGameOptionsMenu, PickingBlockShowsItsScoresAndItsStoredChoices)
{
    OptionsFixture f;
    f.MainMenu.OnBlockClicked();
    EXPECT_TRUE(f.MenuAnimator.GetBool(SoloMainMenu::GameOptionsKey));
    // The first function answers for a setting that was never stored; -1 keeps that apart from the
    // variant expected here.
    EXPECT_EQ(
        f.SoloSettings.GetMatchVariant().Select([] { return -1; }, [](MatchVariant v) { return int(v); }),
        int(MatchVariant::Block));

    // The page fills itself in once its clip raises the event.
    f.MainMenu.OnShowGameOptions();
    EXPECT_EQ(f.Title(), "Block Options");
    EXPECT_EQ(f.ScoreTexts(), (std::vector<std::string> {"50", "100", "150"}));
    EXPECT_EQ(Selected(f.Scores()), (std::vector<bool> {false, true, false})); // Medium
    EXPECT_EQ(Selected(f.Levels()), (std::vector<bool> {false, true, false, false})); // Two
    // A single sound for the tap on Block; filling in the page adds none.
    EXPECT_EQ(f.Sound.Names(), std::vector<std::string> {"switch_007"});

    // Each variant keeps its own choices.
    f.Options->OnWinScoreClicked(MatchWinScoreLevel::High);
    f.MainMenu.OnFivesClicked();
    f.MainMenu.OnShowGameOptions();
    EXPECT_EQ(f.Title(), "Fives Options");
    EXPECT_EQ(f.ScoreTexts(), (std::vector<std::string> {"100", "150", "250"}));
    // High was picked for Block a moment ago, yet Fives still marks Medium, the middle one.
    EXPECT_EQ(Selected(f.Scores()), (std::vector<bool> {false, true, false}));
}

TEST(SoloGameOptionsMenu, OnlyADifferentChoiceIsStoredAndHeard)
{
    // Stored is the number expected under Key, and nullopt means that nothing was written at all.
    // Medium and Two are in force without being stored, so tapping them must leave the key absent.
    // The levels count from zero, which makes Four a 3.
    const struct {
        const char* Case;
        std::function<void(SoloGameOptionsMenu&)> Tap;
        const char* Key;
        std::optional<int> Stored;
    } cases[] = {
        {"the chosen score", [](auto& o) { o.OnWinScoreClicked(MatchWinScoreLevel::Medium); },
            "DrawSoloWinScore", std::nullopt},
        {"another score", [](auto& o) { o.OnWinScoreClicked(MatchWinScoreLevel::Low); }, "DrawSoloWinScore",
            1},
        {"the chosen level", [](auto& o) { o.OnDifficultyClicked(AIMatchDifficulty::Two); },
            "DrawSoloDifficulty", std::nullopt},
        {"another level", [](auto& o) { o.OnDifficultyClicked(AIMatchDifficulty::Four); },
            "DrawSoloDifficulty", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        OptionsFixture f;
        f.MainMenu.OnDrawClicked();
        f.MainMenu.OnShowGameOptions();
        // Forgets the sound of picking Draw, so what remains belongs to the tap under test.
        f.Sound.Sounds.clear();

        c.Tap(*f.Options);
        EXPECT_EQ(f.Preferences.GetInt(c.Key), c.Stored);
        EXPECT_EQ(f.Sound.Names(),
            c.Stored ? std::vector<std::string> {"switch-button"} : std::vector<std::string> {});
    }
}

TEST(SoloGameOptionsMenu, StartLoadsTheChosenGameAndBackClosesThePage)
{
    OptionsFixture f;
    f.MainMenu.OnDrawClicked();
    f.MainMenu.OnShowGameOptions();
    // Three differs from the default Two, so finding it in the loaded match proves that the choice
    // was carried over.
    f.Options->OnDifficultyClicked(AIMatchDifficulty::Three);

    f.Options->OnStartGameClicked();
    f.Test.RunFrames(1);
    ASSERT_EQ(f.LoaderState(), "Loaded");
    const auto held = MatchExtensions::WhereAI(f.Matches.CurrentMatch());
    // -1 would mean that the loaded match is not one against the computer; Three is expected as 2
    // because the levels count from zero.
    EXPECT_EQ(held.Select([] { return -1; }, [](const auto& m) { return int(m->Difficulty()); }), 2);
    EXPECT_FALSE(f.MenuAnimator.GetBool(SoloMainMenu::GameOptionsKey));
    EXPECT_TRUE(f.MenuAnimator.GetBool(SoloMainMenu::DefaultKey));

    // Starting the game has closed the page, so the flag is raised again to give the back button
    // something to close.
    f.MenuAnimator.SetBool(SoloMainMenu::GameOptionsKey, true);
    f.Sound.Sounds.clear();
    f.Options->OnBackButtonClicked();
    EXPECT_FALSE(f.MenuAnimator.GetBool(SoloMainMenu::GameOptionsKey));
    EXPECT_EQ(f.Sound.Names(), std::vector<std::string> {"special-click-sound-6-low"});
}

TEST(SoloSettingsMenu, HapticsOnTwiceTracksOneEvent)
{
    SoloFixture f;
    // Stored as off first, so that the first tap below is a real change and the second is not.
    f.SoloSettings.SetHapticsEnabled(false);
    f.Settings->Owner().SetActive(false);
    f.Settings->Owner().SetActive(true); // the page opens and reads the stored settings

    f.Settings->OnHapticsClicked(1);
    // Haptics are already on by now, so this tap leaves no event and no sound, as the counts below
    // show.
    f.Settings->OnHapticsClicked(1);
    ASSERT_EQ(f.Analytics.Events.size(), 1u);
    EXPECT_EQ(f.Analytics.Events[0].Name, "settings_haptics");
    // The value is the text True with a capital letter, not a JSON boolean, and the comparison is
    // exact.
    EXPECT_EQ(f.Analytics.Events[0].Parameters, R"({"haptics_enabled":"True"})");
    EXPECT_TRUE(f.SoloSettings.GetHapticsEnabled());
    EXPECT_EQ(f.Sound.Names(), std::vector<std::string> {"switch_005"});

    f.Settings->OnHapticsClicked(0);
    EXPECT_EQ(f.Analytics.Events.back().Parameters, R"({"haptics_enabled":"False"})");
    // Turning haptics off has a sound of its own, 004 against 005 for on.
    EXPECT_EQ(f.Sound.Names().back(), "switch_004");
}

TEST(SoloSettingsMenu, TheVolumeIsHeardAtOnceAndThePipsFromTheNextStart)
{
    SoloFixture f;
    ASSERT_TRUE(f.GameSettings.ColoredPips()); // applied when the menu was injected

    auto& slider = *f.Root.Find("Settings/Volume")->GetComponent<Slider>();
    // Connects the slider to the page by hand. The handler takes no value, so the page has to read
    // the new volume from the slider itself.
    auto subscription = slider.ValueChanged.Subscribe([&](float) { f.Settings->OnSoundVolumeChanged(); });
    slider.SetValue(0.25f);
    EXPECT_FLOAT_EQ(f.SoloSettings.GetSoundVolume(), 0.25f);
    // The change reaches the player without saving or closing the page.
    EXPECT_FLOAT_EQ(f.Sound.MasterVolume(), 0.25f);

    f.Settings->OnPipsTypeClicked(PipTheme::Black);
    EXPECT_EQ(f.SoloSettings.GetPipsType(), PipTheme::Black);
    EXPECT_EQ(f.Sound.Names().back(), "switch_004");
    // Black is stored already, but the game keeps the coloured pips until the settings are applied
    // again.
    EXPECT_TRUE(f.GameSettings.ColoredPips());

    // Closing the page starts the menu afresh, which applies what was chosen.
    f.MainMenu.ToggleSettings(true);
    f.Settings->OnSaveClicked();
    f.MainMenu.ToggleSettings(false);
    EXPECT_FALSE(f.GameSettings.ColoredPips());
    EXPECT_FALSE(f.MenuAnimator.GetBool(SoloMainMenu::SettingsKey));

    // The page reads back what is stored each time it opens.
    f.Preferences.SetFloat("SoloSoundVolume", 0.5f);
    f.Settings->Owner().SetActive(false);
    f.Settings->Owner().SetActive(true);
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    EXPECT_FLOAT_EQ(f.Settings->Volume(), 0.5f);
}

TEST(SoloMainMenu, OpensAndClosesItsPagesWithTheirSounds)
{
    SoloFixture f;
    f.MainMenu.ToggleRulesModal(true);
    f.MainMenu.ToggleSettings(true);
    EXPECT_TRUE(f.MenuAnimator.GetBool(SoloMainMenu::IsRulesOpenKey));
    // Clears all three page flags at once without a sound and without firing the trigger for the
    // first page.
    f.MainMenu.CloseOtherMenus();
    for (auto key : {SoloMainMenu::GameOptionsKey, SoloMainMenu::SettingsKey, SoloMainMenu::IsRulesOpenKey})
        EXPECT_FALSE(f.MenuAnimator.GetBool(key)) << key;
    EXPECT_FALSE(f.MenuAnimator.GetBool(SoloMainMenu::DefaultKey));
    // The rules are closed by now, yet closing them again still plays its sound; that accounts for
    // the third entry below.
    f.MainMenu.ToggleRulesModal(false);
    EXPECT_EQ(f.Sound.Names(),
        (std::vector<std::string> {"maximize_008", "special-click-sound-6", "minimize_008"}));
}

// Accepts every address and keeps it. Because it reports success each time, a false from
// SoloLinker means that the address was refused before it got here.
class RecordingDevice final : public IDevice {
public:
    void LockPortrait() override { }
    void AutoRotate(const AllowedOrientations&) override { }
    void SetTargetFrameRate(int) override { }
    bool OpenAddress(std::string_view address) override
    {
        Opened.emplace_back(address);
        return true;
    }
    std::vector<std::string> Opened;
};

TEST(SoloLinker, OnlyARealAddressLeadsAnywhere)
{
    // An address counts as real when it is https or mailto and its host does not end in the
    // reserved name invalid. A trailing dot does not hide that ending, and the same word at the
    // front of a host, as in invalid.example.com, does no harm.
    const struct {
        const char* Address;
        bool Real;
    } cases[] = {
        {"https://link.kavelo.invalid/multiplayer?af_ad=", false},
        {"https://invalid/", false},
        {"https://kavelo.invalid./x", false},
        {"mailto:support@kavelo.invalid?subject=Hi", false},
        {"https://kavelo.example.com/solo-pp-tc-landing", true},
        {"https://invalid.example.com", true},
        {"mailto:help@kavelo.example.com?subject=Kavelo!%20Solo%20Support", true},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& [address, real] : cases)
        EXPECT_EQ(SoloLinker::IsRealAddress(address), real) << address;

    RecordingDevice device;
    {
        // The device serves SoloLinker only while this scope lives. The device is declared outside
        // the block so that it outlasts the scope.
        SoloLinker::Scope scope(device);
        EXPECT_TRUE(SoloLinker::OpenAddress("https://kavelo.example.com/page"));
        EXPECT_FALSE(SoloLinker::OpenAddress("https://kavelo.invalid/page"));
    }
    // A real address, but no device is installed any more, so nothing opens and Opened keeps its
    // single entry.
    EXPECT_FALSE(SoloLinker::OpenAddress("https://kavelo.example.com/later"));
    EXPECT_EQ(device.Opened, std::vector<std::string> {"https://kavelo.example.com/page"});

    // The built-in addresses are placeholders, so a build without real ones offers none of them.
    EXPECT_TRUE(SoloLinker::MultiplayerUrl().ends_with("af_ad="));
    EXPECT_TRUE(SoloLinker::PrivacyPolicyUrl().ends_with("/solo-pp-tc-landing"));
    EXPECT_TRUE(SoloLinker::SupportMailUrl().ends_with("?subject=Kavelo!%20Solo%20Support"));
}

TEST(SoloBridge, RemembersWhereItWasOpenedFromForTheAnalytics)
{
    SoloFixture f;
    Node& node = SoloFixture::Holder(f.Root, "Bridge", ParametersOnly({SoloBridge::IsBridgeOpenKey}));
    auto& bridge = node.AddComponent<SoloBridge>();
    bridge.SetDependencies(f.Analytics);
    // The source has to be set before the multiplayer tap, which puts it into its event.
    bridge.SetBridgeSource("MainMenu");
    bridge.ToggleBridgeModal(true);
    EXPECT_TRUE(bridge.IsOpen());
    bridge.OnMultiplayerClicked();
    bridge.ToggleBridgeModal(false);
    // The exit modal reports its own name as the source and does not pick up the one given to the
    // bridge.
    f.ExitModal.OnMultiplayerClicked();

    // One event for each multiplayer tap; opening and closing the bridge track nothing but do make
    // the two sounds below.
    ASSERT_EQ(f.Analytics.Events.size(), 2u);
    EXPECT_EQ(f.Analytics.Events[0].Parameters, R"({"source":"MainMenu"})");
    EXPECT_EQ(f.Analytics.Events[1].Parameters, R"({"source":"ExitGameModal"})");
    EXPECT_EQ(f.Sound.Names(), (std::vector<std::string> {"maximize_006", "minimize_006"}));
}

TEST(SoloButtons, SetTheirAnimatorsParameters)
{
    SoloFixture f;
    Node& target = SoloFixture::Holder(f.Root, "Target", ParametersOnly({"Open"}, {"Tapped"}));
    // Sits on a node of its own and is given the animator of another, so it can drive a target
    // elsewhere in the tree.
    auto& trigger =
        f.Root.CreateChild("Trigger").AddComponent<ButtonAnimTrigger>(*target.GetComponent<Animator>());
    trigger.SetBool("Open", true);
    EXPECT_TRUE(target.GetComponent<Animator>()->GetBool("Open"));

    // Gets no animator passed in; it is added to the node that already holds one, and that is
    // where the trigger shows up.
    target.AddComponent<SoloButton>().OnTapped();
    EXPECT_TRUE(target.GetComponent<Animator>()->GetBool("Tapped"));

    auto& rate = f.Root.CreateChild("Rate").AddComponent<RatePromptModal>();
    rate.CheckShowRatePrompt();
    rate.OnRatePromptClicked();
    // The tap on the rate prompt shows up as a line on the console, and the last line is the one
    // compared.
    EXPECT_EQ(
        f.Test.Console.Lines.back(), "-`-`-`-`-`-`-`-`-`-`- SHOW RATE PROMPT MODAL -`-`-`-`-`-`-`-`-`-`-");
    // Neither the trigger, the button nor the rate prompt plays anything.
    EXPECT_TRUE(f.Sound.Sounds.empty());
}

} // namespace
} // namespace Kavelo
