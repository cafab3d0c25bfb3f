/*
 * Follows emotes from the drawer's buttons, through the emote service's static events, to the
 * players that show them on the table. Small animator controllers built here stand behind the
 * views, so clip lengths are known and the loop can be run to either side of a deadline. The
 * picker tests use the real match state and service over a fake repository, and push match events
 * to mute or replace the match. Since the events are static, each enabled listener hears them,
 * whichever test object raised them. Sounds are checked by recording the cues as they fire.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/EngineFakes.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Widgets/Button.h"
#include "Match/BlocFakeRepository.h"
#include "Services/Audio/AudioHaptics.h"
#include "Support/EmoteServiceStack.h"
#include "UI/Emotes/EmoteButton.h"
#include "UI/Emotes/EmoteLibrary.h"
#include "UI/Emotes/EmotePlayer.h"
#include "UI/Emotes/EmoteView.h"
#include "UI/Emotes/EmotesPicker.h"
#include "UI/Emotes/EmotesPickerButton.h"
#include "UI/Emotes/EmotesSetup.h"
#include "UI/Menus/JuiceBoxModal.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

using Test = AnimatorCondition::Test;
using Key = AudioHapticKey;

// Length is in seconds, and each event is a time within the clip with a name, such as 0.3 with
// HideEndEvent.
std::shared_ptr<AnimationClip> Clip(std::string name, double length, std::vector<AnimationEvent> events = {})
{
    return std::make_shared<AnimationClip>(
        AnimationClip {std::move(name), length, false, {}, std::move(events)});
}

/// An emote that pops up for 1.5 s and goes in 0.3 s, reporting the end of its going.
std::shared_ptr<const AnimatorController> EmoteController()
{
    using E = EmoteView;
    // Built on the first call and then shared by all emotes of these tests; it is const, and what
    // differs between views lives in each view's Animator.
    static const auto controller = [] {
        auto made = std::make_shared<AnimatorController>();
        made->Parameters = {{E::ShowKey, ParameterType::Bool}, {E::HideKey, ParameterType::Bool},
            {E::ButtonGraphicKey, ParameterType::Bool}};
        // Showing() below recognises an emote on display by the ShowClip name given here, so the
        // two have to agree.
        made->States = {{"Idle", Clip("Idle", 0)}, {"Show", Clip(E::ShowClip, 1.5)},
            {"Hide", Clip("Hide", 0.3, {{0.3, E::HideEndEvent}})}, {"Button", Clip("Button", 0)}};
        // Show can be left in two ways: at once when the hide flag is set, or by itself when the
        // clip has run out. Untouched, an emote therefore takes 1.5 + 0.3 = 1.8 s, just under the
        // two seconds between queued emotes.
        made->Transitions = {{"Idle", "Button", {{E::ButtonGraphicKey, Test::If}}, std::nullopt},
            {"Idle", "Show", {{E::ShowKey, Test::If}}, std::nullopt},
            {"Show", "Hide", {{E::HideKey, Test::If}}, std::nullopt}, {"Show", "Hide", {}, 1.0},
            {"Hide", "Idle", {}, 1.0}};
        return made;
    }();
    return controller;
}

EmoteEntry Entry(const std::string& key, const std::string& name)
{
    // The key and name are captured by copy because the template builds its nodes later, after
    // this call has returned. The Animator goes on first so that it is there when the EmoteView is
    // added.
    return {key, name, Template(key, [key, name](Node& root) {
                root.AddComponent<Animator>(EmoteController());
                root.AddComponent<EmoteView>(key, name);
            })};
}

std::shared_ptr<const EmoteLibrary> Library(int images, int texts)
{
    // The counts may be at most 6, the length of both key lists. Keys are taken from the front, so
    // Library(3, 2) holds smile, laugh, wow, gg and nice, and tests rely on which ones are left
    // out. Text emotes get a name that differs from the key, which shows which of the two a label
    // displays.
    auto library = std::make_shared<EmoteLibrary>();
    library->LibraryName = "Test";
    const char* imageKeys[] = {"smile", "laugh", "wow", "cry", "angry", "cool"};
    const char* textKeys[] = {"gg", "nice", "oops", "hurry", "thanks", "again"};
    for (int i = 0; i < images; ++i)
        library->ImageEmotes.push_back(Entry(imageKeys[i], imageKeys[i]));
    for (int i = 0; i < texts; ++i)
        library->TextEmotes.push_back(Entry(textKeys[i], std::string("Text ") + textKeys[i]));
    return library;
}

/// The cues fired since it was made.
struct Cues {
    // Has to stay above the subscription, whose callback writes to it; in reverse order of
    // destruction the listening ends first.
    std::vector<Key> Heard;
    Subscription Listening = AudioHaptics::OnFire.Subscribe([this](Key key) { Heard.push_back(key); });
    int Count(Key key) const { return int(std::count(Heard.begin(), Heard.end(), key)); }
};

// ---- Emote display ----

struct EmotePlayerTest : ::testing::Test, StageFixture {
    EmotePlayer& Make(EmotePlayer::Behavior behavior, EmotePlayer::Direction direction)
    {
        auto& player = Root().CreateChild("Player").AddComponent<EmotePlayer>(behavior, direction);
        // The library lives only until the end of this statement, so the views shown later can't
        // depend on it being kept here.
        player.SetEmotes(*Library(3, 2));
        return player;
    }
    static bool Showing(const EmotePlayer& player, const std::string& key)
    {
        // A key without a view counts as not showing, so a false result alone doesn't prove that
        // the view exists.
        auto view = player.ViewOf(key);
        return view && view->Animator()->CurrentClip() == EmoteView::ShowClip;
    }
    // Raises the service's event directly, which leaves out its checks and rate limit and tests
    // the player alone.
    static void Sent(const std::string& key) { EmotesService::OnEmoteSent.Raise(key); }
    static void Received(const std::string& key) { EmotesService::OnEmoteReceived.Raise(key); }
};

TEST_F(EmotePlayerTest, AQueueShowsItsEmotesTwoSecondsApart)
{
    auto& player = Make(EmotePlayer::Behavior::Queue, EmotePlayer::Direction::Outbound);
    // Longer than the gap between emotes, so the first one owes no wait and must show straight
    // away.
    Loop.RunFor(3s); // a quiet spell
    Cues cues;
    Sent("smile");
    Sent("laugh");
    Sent("gg");
    Loop.RunFrames(2);
    EXPECT_TRUE(Showing(player, "smile"));
    EXPECT_EQ(cues.Count(Key::EmoteSend), 1);
    // The emote on show has already left the queue; only the two waiting ones count.
    EXPECT_EQ(player.QueuedCount(), 2u);

    // The checks stand on both sides of the two-second mark: one cue at about 1.9 s, the second by
    // about 2.05 s. The next pair does the same around four seconds.
    Loop.RunFor(1.9s);
    EXPECT_EQ(cues.Count(Key::EmoteSend), 1);
    Loop.RunFor(0.15s);
    EXPECT_TRUE(Showing(player, "laugh"));
    EXPECT_EQ(cues.Count(Key::EmoteSend), 2);
    Loop.RunFor(1.9s);
    EXPECT_EQ(cues.Count(Key::EmoteSend), 2);
    Loop.RunFor(0.15s);
    EXPECT_TRUE(Showing(player, "gg"));
    EXPECT_EQ(cues.Heard, std::vector<Key>(3, Key::EmoteSend));
    // Every view is ready again once its show has run out.
    Loop.RunFor(3s);
    // A show flag left on would send the view from Idle straight back into Show, so it has to be
    // cleared once the hide clip has ended.
    for (const char* key : {"smile", "laugh", "gg"})
        EXPECT_FALSE(player.ViewOf(key)->Animator()->GetBool(EmoteView::ShowKey)) << key;
}

TEST_F(EmotePlayerTest, AnInterruptingPlayerCutsOffTheEmoteOnShow)
{
    auto& player = Make(EmotePlayer::Behavior::Interupt, EmotePlayer::Direction::Inbound);
    Cues cues;
    Received("smile");
    // Half a second is well inside the 1.5 s show clip, so the emote is cut off and doesn't end by
    // itself.
    Loop.RunFor(0.5s);
    ASSERT_TRUE(Showing(player, "smile"));
    Received("wow");
    Loop.RunFrames(1);
    EXPECT_TRUE(Showing(player, "wow"));
    // The old emote still plays its hide clip while the new one is already up, so for 0.3 s both
    // are on screen.
    EXPECT_TRUE(player.ViewOf("smile")->Animator()->IsInState("Hide"));
    EXPECT_EQ(cues.Heard, std::vector<Key>(2, Key::EmoteReceive));
    // The newest stands in front.
    EXPECT_EQ(player.ViewOf("wow")->Owner().SiblingIndex(), player.Owner().ChildCount() - 1);
    Loop.RunFor(0.5s);
    EXPECT_FALSE(player.ViewOf("smile")->Animator()->GetBool(EmoteView::ShowKey));
}

TEST_F(EmotePlayerTest, EachPlayerShowsOnlyItsOwnSideAndKnownKeys)
{
    auto& mine = Make(EmotePlayer::Behavior::Interupt, EmotePlayer::Direction::Outbound);
    auto& theirs = Make(EmotePlayer::Behavior::Interupt, EmotePlayer::Direction::Inbound);
    Cues cues;
    Sent("smile");
    Received("laugh");
    Received("not-in-the-library");
    Loop.RunFrames(2);
    EXPECT_TRUE(Showing(mine, "smile"));
    EXPECT_FALSE(Showing(mine, "laugh"));
    EXPECT_TRUE(Showing(theirs, "laugh"));
    EXPECT_FALSE(Showing(theirs, "smile"));
    // Three events but two cues: an unknown key is passed over without a sound, and each side has
    // a cue of its own.
    EXPECT_EQ(cues.Heard, (std::vector<Key> {Key::EmoteSend, Key::EmoteReceive}));

    // A player that is switched off hears nothing.
    theirs.SetEnabled(false);
    Received("wow");
    Loop.RunFrames(2);
    EXPECT_FALSE(Showing(theirs, "wow"));
}

TEST_F(EmotePlayerTest, SettingTheEmotesAgainReplacesTheViews)
{
    auto& player = Make(EmotePlayer::Behavior::Queue, EmotePlayer::Direction::Outbound);
    player.SetEmotes(*Library(6, 6));
    Loop.RunFrames(1);
    // Six images and six texts. The five views of the first library must be gone, or the count
    // would be 17.
    EXPECT_EQ(player.Owner().ChildCount(), 12u);
    EXPECT_NE(player.ViewOf("cool"), nullptr);
    EXPECT_EQ(player.ViewOf("cool")->Owner().Scale(), (Vec2 {1, 1}));
}

// ---- Emote drawer ----

std::shared_ptr<const AnimatorController> DrawerController()
{
    // One state and no transitions are enough, as the tests read the flags that the picker sets
    // and not what is drawn. The two triggers are there for the banner, which is given the same
    // animator.
    auto made = std::make_shared<AnimatorController>();
    made->Parameters = {{EmotesPicker::DrawerOpenKey, ParameterType::Bool},
        {EmotesPicker::MutedKey, ParameterType::Bool}, {EmotesPicker::CanMuteKey, ParameterType::Bool},
        {"Show", ParameterType::Trigger}, {"Hide", ParameterType::Trigger}};
    made->States = {{"Idle", Clip("Idle", 0)}};
    return made;
}

struct Drawer {
    // Comes first because the initialisers below it add components and children to this node, and
    // members are set up in order of declaration.
    Node& Root;
    std::vector<EmoteButton*> Images;
    std::vector<EmoteButton*> Texts;
    Animator& DrawerAnimator = Root.AddComponent<Animator>(DrawerController());
    Node& BannerNode = Root.CreateChild("Banner");
    Label& BannerText = BannerNode.AddComponent<Label>();
    JuiceBoxModal& Banner = BannerNode.AddComponent<JuiceBoxModal>(MultipleText({BannerText}));

    Drawer(Node& root, int images, int texts) : Root(root)
    {
        // Banner and drawer share one animator, so its controller has to declare the parameters of
        // both.
        Banner.SetAnimator(DrawerAnimator);
        for (int i = 0; i < images; ++i) {
            Node& node = root.CreateChild("Image" + std::to_string(i));
            Images.push_back(
                &node.AddComponent<EmoteButton>(EmoteButton::Parts {node.AddComponent<Button>()}));
        }
        for (int i = 0; i < texts; ++i) {
            Node& node = root.CreateChild("Text" + std::to_string(i));
            Label& label = node.AddComponent<Label>();
            // Only text buttons get a label; the image buttons leave that part unset and show an
            // emote view instead.
            Texts.push_back(
                &node.AddComponent<EmoteButton>(EmoteButton::Parts {node.AddComponent<Button>(), &label}));
        }
    }
};

/// The drawer of a blitz match against "bo", with the real emote state and service.
struct PickerTest : ::testing::Test, StageFixture, EmoteServiceStack<FakeMatchRepository> {
    PickerTest()
    {
        // The match is loaded before the service starts and the picker is connected, so each test
        // begins with a match in play that has emotes. Layout and Picker are already built here,
        // since members are made before the constructor's body runs.
        Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(Match()));
        Service.Start();
        Picker.SetDependencies(Bloc, Service);
        Picker.SetEmotes(*Library(3, 2));
        Listening += Picker.OnShowingChanged.Subscribe([this](bool showing) { Changes.push_back(showing); });
        Listening +=
            EmotesService::OnEmoteSent.Subscribe([this](const std::string& key) { Sent.push_back(key); });
        Loop.RunFrames(1);
    }
    static std::shared_ptr<const BlitzMatch> Match(bool muted = false)
    {
        return BlitzWith("b-1", 3, {}, muted);
    }
    bool Open() const { return Layout.DrawerAnimator.GetBool(EmotesPicker::DrawerOpenKey); }
    // Raises the click directly, without pointer input, so it reaches a button even while the
    // drawer is closed. The tests use this to show that the picker itself refuses such taps.
    void Tap(EmoteButton& button) { button.Owner().GetComponent<Button>()->Clicked.Raise(); }

    // Five image and three text buttons against a library of three and two, so both kinds have
    // buttons left over. Picker takes its parts from here and must be declared after it.
    Drawer Layout {Root().CreateChild("Drawer"), 5, 3};
    EmotesPicker& Picker = Layout.Root.AddComponent<EmotesPicker>(
        EmotesPicker::Parts {Layout.DrawerAnimator, Layout.Images, Layout.Texts, Layout.Banner});
    std::vector<bool> Changes;
    std::vector<std::string> Sent;
    // Stands below Changes and Sent, which its callbacks fill, so that it is destroyed before
    // them.
    Disposables Listening;
};

TEST_F(PickerTest, TheLibraryFillsTheButtonsInOrderAndHidesTheRest)
{
    const std::vector<std::string> images {"smile", "laugh", "wow"};
    for (size_t i = 0; i < Layout.Images.size(); ++i) {
        EmoteButton& button = *Layout.Images[i];
        EXPECT_EQ(button.Owner().ActiveSelf(), i < 3) << i;
        if (i >= 3)
            continue;
        EXPECT_EQ(button.EmoteKey(), images[i]);
        ASSERT_NE(button.ImageEmote(), nullptr);
        EXPECT_TRUE(button.ImageEmote()->Animator()->IsInState("Button")) << "held still as the picture";
    }
    // The label shows the emote's name, "Text nice", and not its key, "nice".
    EXPECT_EQ(Layout.Texts[1]->Owner().GetComponent<Label>()->Text(), "Text nice");
    EXPECT_FALSE(Layout.Texts[2]->Owner().ActiveSelf());
}

TEST_F(PickerTest, OpeningAndClosingByHandIsHeardAndAHostCloseIsSilent)
{
    Cues cues;
    Picker.ShowEmoteDrawer();
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Picker.IsShowing());
    Picker.HideEmoteDrawer(true);
    EXPECT_FALSE(Open());
    Picker.ShowEmoteDrawer();
    Picker.HideEmoteDrawer(false);
    // Closing a closed drawer does nothing: five calls give only four changes. The argument
    // decides on the closing sound, and listeners hear of the change either way.
    Picker.HideEmoteDrawer(false);
    EXPECT_EQ(Changes, (std::vector<bool> {true, false, true, false}));
    EXPECT_EQ(
        cues.Heard, (std::vector<Key> {Key::EmotePickerOpen, Key::EmotePickerClose, Key::EmotePickerOpen}));
}

TEST_F(PickerTest, AMutedMatchNeverOpensTheDrawerAndAMuteClosesIt)
{
    Picker.ShowEmoteDrawer();
    // The mute comes in as an ordinary match update, and the picker has to close without being
    // asked.
    Matches.PushEvent(std::make_shared<MatchBloc::UpdateMatch>(Match(true)));
    EXPECT_FALSE(Open());
    EXPECT_EQ(Changes, (std::vector<bool> {true, false}));

    Cues cues;
    // A refused opening leaves no trace: no cue, and no change for listeners who might make room
    // for the drawer.
    Picker.ShowEmoteDrawer();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(cues.Heard.empty());
    EXPECT_EQ(Changes.size(), 2u);
}

TEST_F(PickerTest, OneEmoteIsSentForEachOpening)
{
    Picker.ShowEmoteDrawer();
    Tap(*Layout.Images[1]);
    // The first tap has sent its emote and closed the drawer, so this one is dropped until the
    // drawer is opened again.
    Tap(*Layout.Texts[0]);
    EXPECT_EQ(Sent, std::vector<std::string> {"laugh"});
    EXPECT_FALSE(Picker.IsShowing());
    EXPECT_FALSE(Picker.CanTapEmote());

    Picker.ShowEmoteDrawer();
    Tap(*Layout.Texts[0]);
    EXPECT_EQ(Sent, (std::vector<std::string> {"laugh", "gg"}));
    // The sends reach the repository only as the loop runs, so the calls are counted after two
    // frames.
    Loop.RunFrames(2);
    EXPECT_EQ(Repository.Calls.size(), 2u);
}

TEST_F(PickerTest, SwitchedOffEmotesAskToBeSwitchedOnAndKeepTheDrawerOpen)
{
    Cues cues;
    Picker.ToggleDisabledLocally(); // off
    EXPECT_TRUE(Bloc.InMatch()->LocallyDisabled);
    EXPECT_TRUE(Layout.DrawerAnimator.GetBool(EmotesPicker::MutedKey));
    EXPECT_TRUE(Layout.DrawerAnimator.GetBool(EmotesPicker::CanMuteKey));

    Picker.ShowEmoteDrawer();
    // A refused tap sends nothing, puts up the message and fires the EmoteRateLimit cue, though no
    // limit has been reached.
    Tap(*Layout.Images[0]);
    EXPECT_TRUE(Sent.empty());
    EXPECT_TRUE(Open());
    EXPECT_EQ(Layout.BannerText.Text(), EmotesPicker::DisabledMessage);

    Picker.ToggleDisabledLocally(); // on again
    EXPECT_FALSE(Layout.DrawerAnimator.GetBool(EmotesPicker::MutedKey));
    EXPECT_EQ(cues.Heard,
        (std::vector<Key> {
            Key::EmotesEnabled, Key::EmotePickerOpen, Key::EmoteRateLimit, Key::EmotesDisabled}));
}

TEST_F(PickerTest, SendingTooFastShowsANoteOnlyWhileThePickerIsEnabled)
{
    // Each round needs its own opening, as one opening allows one emote. No time passes between
    // rounds, so the fourth send meets the service's limit and only three go out.
    for (int i = 0; i < 4; ++i) {
        Picker.ShowEmoteDrawer();
        Tap(*Layout.Images[0]);
    }
    EXPECT_EQ(Sent.size(), 3u);
    EXPECT_EQ(Layout.BannerText.Text(), EmotesPicker::RateLimitedMessage);

    // Emptied so that the text can show whether the next event wrote the message again.
    Layout.BannerText.SetText("");
    Picker.SetEnabled(false);
    EmotesService::OnRateLimited.Raise();
    EXPECT_EQ(Layout.BannerText.Text(), "");
    Picker.SetEnabled(true);
    EmotesService::OnRateLimited.Raise();
    EXPECT_EQ(Layout.BannerText.Text(), EmotesPicker::RateLimitedMessage);
}

// ---- Heads-up button and setup ----

std::shared_ptr<const AnimatorController> ButtonController()
{
    auto made = std::make_shared<AnimatorController>();
    // The button view only sets this flag, so a single idle state will do for reading it back.
    made->Parameters = {{EmotesPickerButton::ShowKey, ParameterType::Bool}};
    made->States = {{"Idle", Clip("Idle", 0)}};
    return made;
}

struct PickerButtonTest : PickerTest {
    Node& Place = Root().CreateChild("EmotesButton");
    Button& Tappable = Place.AddComponent<Button>();
    Node& Enabled = Place.CreateChild("Enabled");
    Node& Disabled = Place.CreateChild("Disabled");
    Animator& ButtonAnimator = Place.AddComponent<Animator>(ButtonController());
    // Takes references to the members above it, and to the Picker of the base fixture, which is
    // complete before any member here is made.
    EmotesPickerButton& View = Place.AddComponent<EmotesPickerButton>(
        EmotesPickerButton::Parts {Tappable, Enabled, Disabled, Picker, ButtonAnimator});

    bool Shown() const { return ButtonAnimator.GetBool(EmotesPickerButton::ShowKey); }
};

TEST_F(PickerButtonTest, TheButtonShowsForAMatchWithEmotesAndOpensTheDrawer)
{
    View.SetDependencies(Bloc);
    EXPECT_FALSE(Shown()) << "until the heads-up display lays it out";
    View.LayoutForMatch();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Enabled.ActiveSelf());
    EXPECT_FALSE(Disabled.ActiveSelf());

    Tappable.Clicked.Raise();
    EXPECT_TRUE(Picker.IsShowing());

    // Emotes switched off by the player keep the button on screen with its other picture, so there
    // is still a way to switch them on again.
    Picker.ToggleDisabledLocally();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(Enabled.ActiveSelf());
    EXPECT_TRUE(Disabled.ActiveSelf());

    Matches.PushEvent(std::make_shared<MatchBloc::UpdateMatch>(Match(true)));
    EXPECT_FALSE(Shown()) << "a muted match has no emotes";
    // After a mute the button returns by itself with the match update; no second LayoutForMatch is
    // needed.
    Matches.PushEvent(std::make_shared<MatchBloc::UpdateMatch>(Match(false)));
    EXPECT_TRUE(Shown());
    View.Hide();
    EXPECT_FALSE(Shown());
    Bloc.ClearMatch();
    // Laying out without a match is allowed and leaves the button hidden.
    View.LayoutForMatch();
    EXPECT_FALSE(Shown());
}

TEST_F(PickerTest, TheSetupFillsTheDrawerAndBothPlayersWhenTheSceneStarts)
{
    Node& node = Root().CreateChild("Emotes");
    auto& mine = node.CreateChild("Mine").AddComponent<EmotePlayer>(
        EmotePlayer::Behavior::Queue, EmotePlayer::Direction::Outbound);
    auto& theirs = node.CreateChild("Theirs").AddComponent<EmotePlayer>(
        EmotePlayer::Behavior::Interupt, EmotePlayer::Direction::Inbound);
    node.AddComponent<EmotesSetup>(EmotesSetup::Parts {Library(2, 1), Picker, mine, theirs});
    // Adding the setup fills nothing yet; the views appear with the first frame, so code that runs
    // before it finds none.
    EXPECT_EQ(mine.ViewOf("smile"), nullptr);
    Loop.RunFrames(1);
    EXPECT_NE(mine.ViewOf("smile"), nullptr);
    EXPECT_NE(theirs.ViewOf("gg"), nullptr);
    // Library(2, 1) stops at smile, laugh and gg, so wow has no view here.
    EXPECT_EQ(theirs.ViewOf("wow"), nullptr);
    // This button held wow from the fixture's larger library, so the setup has to hide buttons it
    // no longer fills as well as fill the others.
    EXPECT_FALSE(Layout.Images[2]->Owner().ActiveSelf());
}

} // namespace
