/*
 * Plays a blitz match on the real renderer and checks what the multiplayer views add to the table:
 * turn clocks, the intro, emotes, their drawer and its notes. BlitzTable carries the setup: it
 * builds the scene, links the view directory, injects the state holders and lays out a game in
 * progress. Tests then push events, tap nodes or call views, and run the loop before they look,
 * because animations and turn changes need loop time. Positions are compared as world rectangles,
 * in which y grows upwards.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "Flow/FlowFixture.h"
#include "Game/BoneSet.h"
#include "Match/BlocFakeRepository.h"
#include "Messaging/Network/ServerTime.h"
#include "Scenes/SceneTesting.h"
#include "Scenes/Table/MultiplayerScenes.h"
#include "Scenes/Table/OverlayScenes.h"
#include "Scenes/Table/TableScene.h"
#include "Services/Analytics/IAnalytics.h"
#include "Services/Audio/AudioHaptics.h"
#include "Services/Avatars/IAvatarService.h"
#include "Services/Blitz/TurnTimerBloc.h"
#include "Services/Emotes/EmotesBloc.h"
#include "Services/Emotes/EmotesService.h"
#include "Tools/NotificationCenter/NotificationCenter.h"
#include "UI/Animations/BlitzIntroAnimation.h"
#include "UI/Animations/LayoutGameAnimation.h"
#include "UI/Animations/OverlayViews.h"
#include "UI/Blitz/BlitzIntroUI.h"
#include "UI/Blitz/BlitzTimerBar.h"
#include "UI/Blitz/BlitzTimers.h"
#include "UI/Emotes/EmoteLibrary.h"
#include "UI/Emotes/EmotePlayer.h"
#include "UI/Emotes/EmoteView.h"
#include "UI/Emotes/EmotesPicker.h"
#include "UI/Emotes/EmotesPickerButton.h"
#include "UI/Hud/ChatButton.h"
#include "UI/Hud/GameStatsView.h"
#include "UI/Hud/MatchDescriptionView.h"
#include "UI/Hud/MatchHud.h"
#include "UI/Hud/NetworkActivityIndicator.h"
#include "UI/Hud/PlayerUIManager.h"
#include "UI/Menus/JuiceBoxModal.h"
#include "UI/OverlayFakes.h"
#include "UI/TableFixture.h"
#include "UI/Views/GameViewRefs.h"
#include "UI/ViewsTesting.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>
#include <set>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

// EmotesService needs an analytics object, so this one takes each event and drops it.
struct NoAnalytics final : IAnalytics {
    void TrackEvent(std::string_view) override { }
    void TrackEvent(std::string_view, std::string_view, std::string_view) override { }
    void TrackEvent(std::string_view, const Data&) override { }
    void TrackMatchEvent(std::string_view, const Match&, std::string_view) override { }
};

using Turn = MultiplayerMatch::WhoseTurn;

/// A blitz match against the opponent whose turn runs out this long after the start of the test's
/// clock, which reads the same on the device and the server.
std::shared_ptr<const BlitzMatch> RunningBlitz(
    Seconds left, const std::string& opponent = "tester2", Turn turn = Turn::LocalPlayer, int step = 3)
{
    // A fresh ManualClock gives the start of the clock, not the present moment of a running test,
    // so a match made later in a test has already used up part of its time.
    const UtcTime start = ManualClock().UtcNow();
    return std::make_shared<const BlitzMatch>("b-1", Option<UtcTime>(At(step)), Option<UtcTime>(At(0)), step,
        MatchVariant::Fives, MatchWinScoreLevel::Blitz, OpponentType::Challenge, MultiplayerMatchStatus::Open,
        false, 2, "c2", Nothing {}, PlayerCalled("me"), Option<PlayerRef>(PlayerCalled(opponent)), turn,
        start + std::chrono::duration_cast<UtcTime::duration>(left), Seconds(45));
}

/// A game part played: a few bones on the board, six in the player's hand, the rest face down.
GameData MidGame()
{
    GameData data = WithBoard("55", {{BranchSide::West, "52 21"}, {BranchSide::East, "53 43"}});
    for (const char* key : {"66", "63", "44", "42", "11", "00"})
        data.GoodGuy.Bones.Add(Bone(std::string_view(key)));
    for (const char* key : {"65", "54", "32", "33", "22"})
        data.BadGuy.Bones.Add(Bone(std::string_view(key)));
    // The sixteen bones already placed above: five on the board, six with the player and five with
    // the opponent. Keys are written with the lower digit first, so the board's 52 stands here as
    // 25. A bone newly put into a hand or onto the board must be added here too, or it would also
    // lie in the boneyard.
    std::set<std::string> dealt {
        "55", "25", "12", "35", "34", "66", "36", "44", "24", "11", "00", "56", "45", "23", "33", "22"};
    for (const Bone& bone : BoneSet::Instance()) {
        std::string key = bone.Key();
        // Sorting the digits lets a bone match whichever way round its key is given: 63 and 36 are
        // both looked up as 36.
        std::sort(key.begin(), key.end());
        if (!dealt.contains(key))
            data.Boneyard.Add(bone);
    }
    data.GoodGuy.Score = 95;
    data.BadGuy.Score = 95;
    data.IsGoodGuysTurn = true;
    // Comes last, so that what it works out rests on the finished hands, boneyard, scores and
    // turn.
    data.CalculateAll();
    return data;
}

/// The multiplayer game scene as built: the table, the overlays and the multiplayer views, drawn with
/// the real renderer, every view injected with the real state holders of one blitz match.
struct BlitzTable : FlowFixture {
    // FlowFixture, the base, receives the match and is built before the members, so its Loop is
    // ready when Offscreen is made from it.
    explicit BlitzTable(const ScreenSize& size, Seconds left = 30s, const std::string& opponent = "tester2")
        : FlowFixture(RunningBlitz(left, opponent)), Offscreen(Loop.Loop, size)
    {
        // The order is fixed: BuildMultiplayerViews takes the finished table, so Table must be
        // filled before it is dereferenced.
        Offscreen.Stage.LoadScene("Game", [this](Node& root) {
            Table.emplace(BuildTable(root, Refs));
            Overlays.emplace(BuildOverlays(root));
            Views.emplace(BuildMultiplayerViews(root, *Table));
        });
        Refs.Assign(Table->Refs);
        // Just the heads-up display and the blitz intro are linked as overlays; the other five
        // parts stay empty.
        TableOverlays::Parts parts {{}, {}, {}, {}, Table->MatchHud, Views->BlitzIntroUI, {}};
        TableLinks.emplace(Refs, parts);
        Loop.RunFrames(1);

        TableViews& table = *Table;
        // The state holders go in before the service starts and the turn loads, so the views have
        // what they need when the first turn arrives.
        table.PlayerUIManager.SetDependencies(LocalUser, Avatars);
        table.GameStatsView.SetDependencies(CurrentMatch);
        table.MatchDescriptionView.SetDependencies(CurrentMatch);
        table.MatchHud.SetDependencies(Refs, MatchBloc);
        Views->BlitzTimers.SetDependencies(TurnTimer, Clock);
        Views->BlitzIntroUI.SetDependencies(CurrentMatch, Avatars);
        Views->EmotesPicker.SetDependencies(Emotes, Service);
        Views->EmotesPickerButton.SetDependencies(Emotes);
        Service.Start();
        LoadTurn();

        GameData data = MidGame();
        // The layout and its data are locals, so the loop has to run before this constructor
        // returns, while both are still alive. Nothing waits for the completion callback, which is
        // why it is empty.
        LayoutGameAnimation layout(data, LayoutGameAnimation::LayoutFlags::All, false, false);
        layout.Start(Refs, [](GameAnimation&) {});
        table.MatchHud.Show();
        table.PlayerUIManager.LayoutForGame({data.GoodGuy.Score, data.BadGuy.Score, data.IsGoodGuysTurn});
        table.GameStatsView.SetBoardCount(data.Board.BoardCount);
        table.GameStatsView.SetBoneyardCount(data.Boneyard.Count());
        table.ChatButton.SetChatUnreadCount(2);
        Loop.RunFor(1s);
    }

    /// A part of the scene, by its path from the scene's root.
    Node& Named(std::string_view path)
    {
        // The search starts at the parent of the heads-up display's node. A path that no longer
        // fits throws with its name, instead of handing a null node to the test.
        Node* node = Table->MatchHud.Owner().Parent()->Find(path);
        if (!node)
            throw std::runtime_error("no node " + std::string(path));
        return *node;
    }
    // "PlayerTimer" gives Table/SafeArea/TopPanel/PlayerTimer/View.
    Node& Bar(const char* which) { return Named(fmt::format("Table/SafeArea/TopPanel/{}/View", which)); }
    void Draw() { Offscreen.Draw(); }

    OffscreenStage Offscreen;
    InstantAvatars Avatars;
    // TurnTimer is made from Clock, and Service from Analytics, Emotes and Repository, so those
    // must stay declared above their users.
    ServerTime Clock {Loop.Loop};
    TurnTimerBloc TurnTimer {MatchBloc, GameTurnBloc, Clock};
    FakeMatchRepository Repository;
    NoAnalytics Analytics;
    EmotesBloc Emotes;
    EmotesService Service {Analytics, CurrentMatch, Emotes, Settings, LocalUser, MatchBloc, Repository};
    GameViewRefs Refs;
    // These views exist only once the scene is built, hence the optionals: they are empty until
    // the builder in the constructor has run.
    std::optional<TableViews> Table;
    std::optional<OverlayViews> Overlays;
    std::optional<MultiplayerViews> Views;
    std::optional<TableOverlays> TableLinks;
};

/// A text on the table may be faded out by its own look; a long name is cut short with an ellipsis.
const TextRules TableTexts {.Skip = TextRules::Unseen::WithGroups};

/// The icon button of that name that a tap would reach now, or null.
Button* IconButtonNamed(Stage& stage, const std::string& name)
{
    // Compares the node's name, not the words on the button, and returns the first match. Tests
    // rely on null for a hidden button to show that it is gone.
    for (Button* button : stage.Canvas().GetComponentsInChildren<Button>())
        if (button->Owner().Name() == name)
            return button;
    return nullptr;
}

std::vector<AudioHapticKey> CuesDuring(const std::function<void()>& run)
{
    std::vector<AudioHapticKey> heard;
    // The subscription lives as long as this local does, so cues count from here until the
    // function returns. Order and repeats are kept, and the callback has to advance the loop
    // itself.
    auto listening = AudioHaptics::OnFire.Subscribe([&](AudioHapticKey key) { heard.push_back(key); });
    run();
    return heard;
}

} // namespace

TEST(MultiplayerScenes, TheDirectoryAndTheHeadsUpDisplayKnowTheNewViews)
{
    BlitzTable drawn(Sizes[1]);
    // Addresses are compared, so the directory must hold the very views of this scene, not others
    // of the same type.
    EXPECT_EQ(drawn.Refs.BlitzIntroUI(), &drawn.Views->BlitzIntroUI);
    EXPECT_EQ(drawn.Refs.EmotesPicker(), &drawn.Views->EmotesPicker);
    EXPECT_EQ(drawn.Refs.EmotesPickerButton(), &drawn.Views->EmotesPickerButton);
    EXPECT_EQ(OverlayOf(drawn.Refs, &TableOverlays::BlitzIntro), &drawn.Views->BlitzIntroUI);
    // Shown for the match, the heads-up display shows the emote button; hidden, it hides it.
    EXPECT_TRUE(drawn.Views->EmotesPickerButton.IsShowing());
    EXPECT_NE(IconButtonNamed(drawn.Offscreen.Stage, "Emotes"), nullptr);
    drawn.Table->MatchHud.Hide();
    drawn.Loop.RunFor(1s);
    EXPECT_EQ(IconButtonNamed(drawn.Offscreen.Stage, "Emotes"), nullptr);
    // Nothing of the drawer or the intro is there until asked for.
    EXPECT_EQ(IconButtonNamed(drawn.Offscreen.Stage, "Close"), nullptr);
    EXPECT_FALSE(drawn.Named("Multiplayer/BlitzIntro/Content").ActiveSelf());
}

TEST(MultiplayerScenes, EveryClipThatCodeWaitsForReportsItsEnd)
{
    BlitzTable drawn(Sizes[1]);
    // The intro, played by its queued animation, completes and rings every cue once.
    BlitzIntroAnimation intro;
    int completions = 0;
    const auto cues = CuesDuring([&] {
        intro.Start(drawn.Refs, [&](GameAnimation&) { ++completions; });
        drawn.Loop.RunFor(4s);
    });
    EXPECT_EQ(completions, 1);
    // Each cue is counted on its own, so neither their order nor an extra cue of another kind
    // matters here.
    for (AudioHapticKey key : {AudioHapticKey::SwishLow, AudioHapticKey::Chime1, AudioHapticKey::Chime2,
             AudioHapticKey::Chime3, AudioHapticKey::SwishHigh})
        EXPECT_EQ(std::count(cues.begin(), cues.end(), key), 1) << int(key);
    EXPECT_FALSE(drawn.Views->BlitzIntroUI.IsPlaying());
    EXPECT_FALSE(drawn.Named("Multiplayer/BlitzIntro/Content").ActiveSelf());

    // The drawer's notes report their end.
    JuiceBoxModal& notes = drawn.Views->EmoteNotes;
    EXPECT_TRUE(PlaysToEndOnce(notes, drawn.Loop, [&] { notes.Show(EmotesPicker::RateLimitedMessage); }));

    // Every emote, picture or phrase, goes at the end of its show and is ready to come again.
    const EmoteLibrary& library = *MultiplayerScene::DefaultEmoteLibrary();
    for (const auto* list : {&library.ImageEmotes, &library.TextEmotes})
        for (const EmoteEntry& entry : *list) {
            EmoteView* view = drawn.Views->OpponentEmotes.ViewOf(entry.Key);
            ASSERT_NE(view, nullptr) << entry.Key;
            drawn.Views->OpponentEmotes.PlayEmoteImmediate(entry.Key);
            drawn.Loop.RunFor(0.5s, 0.05s);
            // The clip must still be up 0.5 s after the start and be over by 0.5 + 1.5 = 2 s. By
            // then the show flag has to be down as well as the state being Idle.
            EXPECT_EQ(view->Animator()->CurrentClip(), EmoteView::ShowClip) << entry.Key;
            drawn.Loop.RunFor(1.5s, 0.05s);
            EXPECT_TRUE(view->Animator()->IsInState("Idle")) << entry.Key;
            EXPECT_FALSE(view->Animator()->GetBool(EmoteView::ShowKey)) << entry.Key;
        }
}

TEST(MultiplayerScenes, TheLibraryOffersSixPicturesAndSixPhrasesWithKeysOfTheirOwn)
{
    const EmoteLibrary& library = *MultiplayerScene::DefaultEmoteLibrary();
    // At least six of each: the library may grow without a change here.
    EXPECT_GE(library.ImageEmotes.size(), 6u);
    EXPECT_GE(library.TextEmotes.size(), 6u);
    // One set serves both lists, so a phrase may not reuse the key of a picture; insert reports
    // false for a key seen before.
    std::set<std::string> keys;
    for (const auto* list : {&library.ImageEmotes, &library.TextEmotes})
        for (const EmoteEntry& entry : *list) {
            EXPECT_TRUE(keys.insert(entry.Key).second) << entry.Key;
            Node root;
            Node& made = entry.View.Instantiate(root);
            ASSERT_NE(made.GetComponent<EmoteView>(), nullptr) << entry.Key;
            EXPECT_EQ(made.GetComponent<EmoteView>()->Key(), entry.Key);
        }
}

TEST(MultiplayerScenes, TheClockRunsUnderThePlayersNameAndMovesToTheOpponent)
{
    BlitzTable drawn(Sizes[1], 30s);
    Node& player = drawn.Bar("PlayerTimer");
    Node& opponent = drawn.Bar("OpponentTimer");
    ASSERT_TRUE(drawn.Views->PlayerTimerBar.IsShowing());
    EXPECT_FALSE(drawn.Views->OpponentTimerBar.IsShowing());
    drawn.Loop.RunFor(15s, 0.25s);
    // One second passed while the table was built and 15 here, so about 14 of the 30 s are left,
    // and the bar must still be more than 0.3 full.
    EXPECT_GT(drawn.Views->PlayerTimerBar.Fill(), 0.3f);

    // Under the local player's corner, inside the panel, below the picture.
    const Rect bar = WorldRect(player);
    const Rect panel = WorldRect(drawn.Named("Table/SafeArea/TopPanel"));
    const Rect avatar = WorldRect(drawn.Named("Table/SafeArea/TopPanel/Players/Row/Player/Avatar"));
    EXPECT_TRUE(Inside(bar, panel)) << Describe(bar) << " in " << Describe(panel);
    // The bar's top edge is held against the picture's bottom edge, with one unit to spare.
    EXPECT_LE(bar.Max().y, avatar.Min().y + 1) << Describe(bar) << " under " << Describe(avatar);
    // Thick enough to be seen at a glance on the smallest screen.
    EXPECT_GE(bar.Height, 24) << Describe(bar);
    EXPECT_LT(bar.Center().x, panel.Center().x);
    EXPECT_GT(WorldRect(opponent).Center().x, panel.Center().x);

    // The opponent's turn: their clock comes and the player's goes.
    drawn.MatchBloc.PushEvent(
        std::make_shared<MatchBloc::UpdateMatch>(RunningBlitz(60s, "tester2", Turn::Opponent, 4)));
    // The pushed match is at step 4, after step 3, with the turn passed to the opponent. Its 60 s
    // count from the start of the clock, of which about 16 are gone, so about 44 are left.
    drawn.Loop.RunFor(1s);
    EXPECT_TRUE(drawn.Views->OpponentTimerBar.IsShowing());
    EXPECT_FALSE(drawn.Views->PlayerTimerBar.IsShowing());
    // The hidden clock must also switch its node off, not just report that it is not showing.
    EXPECT_FALSE(player.Find("Bar")->ActiveSelf());
}

TEST(MultiplayerScenes, TheEmoteButtonStandsBesideTheChatButtonAndOpensTheDrawer)
{
    BlitzTable drawn(Sizes[0]);
    const Rect emotes = WorldRect(IconButtonNamed(drawn.Offscreen.Stage, "Emotes")->Owner());
    const Rect chat = WorldRect(IconButtonNamed(drawn.Offscreen.Stage, "Chat")->Owner());
    const Rect spinner = WorldRect(drawn.Table->NetworkActivityIndicator.Owner());
    EXPECT_NEAR(emotes.Center().y, chat.Center().y, 1);
    // Left to right the row is spinner, emotes, chat. Comparing one right edge with the next left
    // edge rules out overlap as well as a wrong order.
    EXPECT_LT(emotes.Max().x, chat.Min().x);
    EXPECT_LT(spinner.Max().x, emotes.Min().x);

    const auto cues = CuesDuring([&] {
        Tap(drawn.Offscreen.Stage, drawn.Loop, IconButtonNamed(drawn.Offscreen.Stage, "Emotes")->Owner());
        drawn.Loop.RunFor(1s);
    });
    EXPECT_TRUE(drawn.Views->EmotesPicker.IsShowing());
    // The whole list is compared, so a second cue from the same tap would fail.
    EXPECT_EQ(cues, std::vector<AudioHapticKey> {AudioHapticKey::EmotePickerOpen});
}

TEST(MultiplayerScenes, AnEmoteTappedInTheDrawerShowsByThePlayerAndClosesIt)
{
    BlitzTable drawn(Sizes[1]);
    drawn.Views->EmotesPicker.ShowEmoteDrawer();
    drawn.Loop.RunFor(1s);
    Node& laugh = drawn.Named("Multiplayer/EmoteDrawer/Content/SafeArea/Room/Foot/Card/Column/Images/Image1");
    const auto cues = CuesDuring([&] {
        Tap(drawn.Offscreen.Stage, drawn.Loop, laugh);
        drawn.Loop.RunFor(0.5s);
    });
    EXPECT_FALSE(drawn.Views->EmotesPicker.IsShowing());
    // One tap must make just one call; it is asserted because Calls[0] is read next.
    ASSERT_EQ(drawn.Repository.Calls.size(), 1u);
    EXPECT_EQ(drawn.Repository.Calls[0].Key, "EMOTE");
    EmoteView* shown = drawn.Views->PlayerEmotes.ViewOf("laugh");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Animator()->CurrentClip(), EmoteView::ShowClip);
    // Sending closes the drawer without the EmotePickerClose cue, which is expected below for the
    // drawer's own Close control.
    EXPECT_EQ(cues, std::vector<AudioHapticKey> {AudioHapticKey::EmoteSend});

    // A phrase from the opponent shows by their corner, on the other side.
    EmotesService::OnEmoteReceived.Raise("well_played");
    // The opponent's emote was raised on the service's static event, so no server message has to
    // be staged.
    drawn.Loop.RunFor(0.5s);
    const Rect theirs = WorldRect(drawn.Views->OpponentEmotes.Owner());
    const Rect mine = WorldRect(drawn.Views->PlayerEmotes.Owner());
    EXPECT_GT(theirs.Center().x, mine.Center().x);
    // Both stand below the opponent's bones, never over them.
    const Rect hand = WorldRect(drawn.Named("Table/SafeArea/OpponentHand"));
    EXPECT_LE(theirs.Max().y, hand.Min().y + 0.5f) << Describe(theirs) << " over " << Describe(hand);
    EXPECT_LE(mine.Max().y, hand.Min().y + 0.5f) << Describe(mine) << " over " << Describe(hand);
    EXPECT_EQ(
        drawn.Views->OpponentEmotes.ViewOf("well_played")->Animator()->CurrentClip(), EmoteView::ShowClip);

    // Closed by its own control, the drawer is heard; a tap beside it closes it too.
    drawn.Views->EmotesPicker.ShowEmoteDrawer();
    drawn.Loop.RunFor(1s);
    const auto closing = CuesDuring([&] {
        Tap(drawn.Offscreen.Stage, drawn.Loop, IconButtonNamed(drawn.Offscreen.Stage, "Close")->Owner());
        drawn.Loop.RunFor(1s);
    });
    EXPECT_FALSE(drawn.Views->EmotesPicker.IsShowing());
    EXPECT_EQ(closing, std::vector<AudioHapticKey> {AudioHapticKey::EmotePickerClose});
    drawn.Views->EmotesPicker.ShowEmoteDrawer();
    drawn.Loop.RunFor(1s);
    TapAt(drawn.Offscreen.Stage, drawn.Loop, WorldRect(drawn.Named("Table/SafeArea/TopPanel")).Center());
    // Checked straight after the tap, with no further run of the loop in this test: the picker
    // must not need the second that the other closing was given.
    EXPECT_FALSE(drawn.Views->EmotesPicker.IsShowing());
}

TEST(MultiplayerScenes, ABlitzTableWithTheDrawerOpenHoldsAtEverySize)
{
    for (const ScreenSize& size : Sizes) {
        SCOPED_TRACE(SizeName(size));
        BlitzTable drawn(size, 45s, "Maximiliana Throckmorton-Smythe");
        // One second of setup and 14 here make 15 of the 45 s.
        drawn.Loop.RunFor(14s, 0.25s); // the clock a third of the way along
        drawn.Views->EmotesPicker.ShowEmoteDrawer();
        drawn.Loop.RunFor(1s);
        drawn.Draw();
        WritePng(drawn.Offscreen, "kavelo-multiplayer", "BlitzDrawer-" + SizeName(size));
        // The open drawer lies over the table, so texts of different layers are allowed to cross.
        ExpectTextsInTheirPanels(
            drawn.Offscreen, {.Skip = TextRules::Unseen::WithGroups, .LayersMayOverlap = true});
        ExpectTouchTargets(drawn.Offscreen);
        ExpectEverythingOnScreen(drawn.Offscreen);
        // The drawer stands whole between the top panel and the hand.
        const Rect card = WorldRect(drawn.Named("Multiplayer/EmoteDrawer/Content/SafeArea/Room/Foot/Card"));
        const Rect top = WorldRect(drawn.Named("Table/SafeArea/TopPanel"));
        const Rect hand = WorldRect(drawn.Named("Table/SafeArea/Hand"));
        // Both edges get one unit of play: the card's top against the panel's bottom, then the
        // card's bottom against the hand's top.
        EXPECT_LE(card.Max().y, top.Min().y + 1) << Describe(card);
        EXPECT_GE(card.Min().y, hand.Max().y - 1) << Describe(card);
        for (const char* phrase : {"Good game!", "Well played!"}) {
            // One label that holds the phrase as its single line is enough. "Good game!" broken
            // into "Good" and "game!" has two lines and does not count.
            bool whole = false;
            for (const Label* label : drawn.Offscreen.Stage.Canvas().GetComponentsInChildren<Label>())
                whole |= label->Lines().size() == 1 && label->Lines()[0] == phrase;
            EXPECT_TRUE(whole) << phrase;
        }
    }
}

TEST(MultiplayerScenes, TheIntroANoteAndTheEmotesHoldAtEverySize)
{
    for (const ScreenSize& size : Sizes) {
        SCOPED_TRACE(SizeName(size));
        BlitzTable drawn(size, 30s, "Maximiliana Throckmorton-Smythe");
        drawn.Views->BlitzIntroUI.Show();
        drawn.Loop.RunFor(1.6s);
        drawn.Draw();
        WritePng(drawn.Offscreen, "kavelo-multiplayer", "BlitzIntro-" + SizeName(size));
        ExpectTextsInTheirPanels(
            drawn.Offscreen, {.Skip = TextRules::Unseen::WithGroups, .LayersMayOverlap = true});
        ExpectEverythingOnScreen(drawn.Offscreen);

        // With the 1.6 s before, 4.6 s have passed since the intro began. That is beyond the 4 s
        // within which the clip test sees it end, so the note is drawn without it.
        drawn.Loop.RunFor(3s, 0.1s);
        drawn.Views->EmoteNotes.Show(EmotesPicker::RateLimitedMessage);
        drawn.Loop.RunFor(0.6s);
        drawn.Draw();
        WritePng(drawn.Offscreen, "kavelo-multiplayer", "EmoteNote-" + SizeName(size));
        ExpectTextsInTheirPanels(
            drawn.Offscreen, {.Skip = TextRules::Unseen::WithGroups, .LayersMayOverlap = true});
        // The note is read whole.
        std::string shown;
        // Joins the label's lines with single spaces, so a wrapped note equals the message again
        // and a shortened one does not: "a b" and "c" give "a b c".
        for (const std::string& line : drawn.Named("Multiplayer/EmoteNotesLayer/EmoteNotes")
                                           .GetComponentsInChildren<Label>()[0]
                                           ->Lines())
            shown += (shown.empty() ? "" : " ") + line;
        EXPECT_EQ(shown, EmotesPicker::RateLimitedMessage);

        // Both players' emotes at once, a picture and a phrase, by their corners.
        drawn.Loop.RunFor(2s, 0.1s);
        // The emotes are played directly, past the drawer and the service, so that both can be up
        // in one picture.
        drawn.Views->PlayerEmotes.PlayEmoteImmediate("laugh");
        drawn.Views->OpponentEmotes.PlayEmoteImmediate("well_played");
        drawn.Loop.RunFor(0.5s);
        drawn.Draw();
        WritePng(drawn.Offscreen, "kavelo-multiplayer", "Emotes-" + SizeName(size));
        ExpectTextsInTheirPanels(
            drawn.Offscreen, {.Skip = TextRules::Unseen::WithGroups, .LayersMayOverlap = true});
        ExpectEverythingOnScreen(drawn.Offscreen);
    }
}
