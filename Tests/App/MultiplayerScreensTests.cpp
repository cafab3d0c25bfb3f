#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Widgets/Button.h"
#include "Flow/Prompts/GameReloader.h"
#include "ShownEdition.h"
#include "UI/AnimationQueue/AnimationQueue.h"
#include "UI/Blitz/BlitzIntroUI.h"
#include "UI/Blitz/BlitzTimerBar.h"
#include "UI/Emotes/EmotePlayer.h"
#include "UI/Emotes/EmoteView.h"
#include "UI/Emotes/EmotesPicker.h"
#include "UI/Hud/ChatButton.h"
#include "UI/Hud/NetworkActivityIndicator.h"
#include "UI/Hud/OnlineStatusView.h"
#include "UI/Menus/GameMenu.h"
#include "UI/Menus/NoMatchFallbackView.h"
#include "UI/Menus/PausedOverlay.h"
#include "UI/Menus/WaitingForOpponentView.h"
#include "UI/Modals/GameOverModal.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Kavelo::Testing {
namespace {

using namespace std::chrono_literals;

/// Draws the screen, keeps its picture and checks what a player would notice on it: a text cut off,
/// leaving its panel, overlapping another or too small; a control too small for a finger; anything
/// beyond the safe area but the felt and the scrim. Over a modal, the table below may lie under it.
void ExpectAPlayableScreen(ShownEdition& shown, const std::string& name, bool modal = false)
{
    SCOPED_TRACE(name);
    shown.Shoot(name);
    // A chosen choice shows its words again on its gold mark.
    ExpectTextsInTheirPanels(shown.Offscreen,
        {.Skip = TextRules::Unseen::WithGroups, .LayersMayOverlap = modal, .SameWordsMayOverlap = modal});
    ExpectTouchTargets(shown.Offscreen);
    ExpectEverythingOnScreen(shown.Offscreen);
}

/// The words on screen under a node, as a player would read them.
bool ShowsText(const Node& node, const std::string& text)
{
    for (const Label* label : node.GetComponentsInChildren<Label>())
        if (label->Owner().ActiveInHierarchy() && ShownAlpha(*label) > 0.99f && label->Text() == text)
            return true;
    return false;
}

bool IsShown(const Node& node)
{
    return node.ActiveInHierarchy();
}

bool MatchPanelsShown(const ShownEdition& shown)
{
    for (const WeakRef<Node>& panel : shown.Game().Table.MatchPanels)
        if (!panel.Get() || !IsShown(*panel.Get()))
            return false;
    return true;
}

float FallbackAlpha(const ShownEdition& shown)
{
    const Node& panel = shown.Game().Overlays.Fallback.Owner();
    return IsShown(panel) ? panel.GetComponent<CanvasGroup>()->Alpha() : 0.0f;
}

/// Every screen is checked at each of the sizes that it must hold at.
class MultiplayerScreens : public testing::TestWithParam<ScreenSize> { };

TEST_P(MultiplayerScreens, BeforeAMatchLoadsTheFallbackTakesTheTablesPlace)
{
    ShownEdition shown(GetParam());
    // A load that is on its way is usually there before the fallback comes.
    shown.Loop.RunFor(0.5s);
    EXPECT_FALSE(MatchPanelsShown(shown));
    EXPECT_EQ(FallbackAlpha(shown), 0.0f);
    shown.Loop.RunFor(1s);
    EXPECT_EQ(FallbackAlpha(shown), 1.0f);
    ExpectAPlayableScreen(shown, "NoMatch", true);
    EXPECT_TRUE(shown.Http.Requests.empty());

    shown.LoadMatch({});
    EXPECT_TRUE(MatchPanelsShown(shown));
    EXPECT_FALSE(IsShown(shown.Game().Overlays.Fallback.Owner()));
    shown.Settle();

    // Left by the host, the table gives way to the fallback again, which leads out.
    shown.Deliver(ShownEdition::Command("UNLOAD_GAME", "unload"));
    ASSERT_TRUE(shown.RunUntil([&] { return FallbackAlpha(shown) == 1.0f; }, 5s));
    EXPECT_FALSE(MatchPanelsShown(shown));
    ASSERT_TRUE(shown.TapControl("Back"));
    EXPECT_EQ(shown.Sent("CLIENT.GAME_UI", "EXIT_GAME").size(), 1u);
}

TEST_P(MultiplayerScreens, AMatchAgainstAPersonShowsItsHeadsUpDisplayMenuAndPrompts)
{
    ShownEdition shown(GetParam());
    shown.LoadMatch({.UnreadChats = 2});
    shown.Settle();
    GameLifetimeScope& game = shown.Game();

    // The deal is on its way to the server: the spinner turns beside the unread chats, and the
    // opponent's dot says that they are online.
    ASSERT_FALSE(shown.Sent("CLIENT.MATCH", "SET").empty());
    const Node& spinner = game.Table.NetworkActivityIndicator.Owner();
    EXPECT_TRUE(spinner.GetComponent<Animator>()->GetBool("Active"));
    EXPECT_TRUE(ShowsText(game.Table.ChatButton.Owner(), "2"));
    bool online = false;
    for (const OnlineStatusView* view : shown.Screen().Canvas().GetComponentsInChildren<OnlineStatusView>())
        online |= view->Status() == OnlineStatus::Online;
    EXPECT_TRUE(online);
    EXPECT_TRUE(ShowsText(shown.Screen().Canvas(), "tester2"));
    ExpectAPlayableScreen(shown, "Casual");

    // The menu offers what a match against a person allows.
    ASSERT_TRUE(shown.TapControl("Menu"));
    shown.Loop.RunFor(1s);
    EXPECT_TRUE(game.Overlays.Menu.IsShowing());
    for (const char* command : {"Statistics", "Mute", "Resign", "Close"})
        EXPECT_NE(shown.Control(command), nullptr) << command;
    ExpectAPlayableScreen(shown, "Menu", true);
    ASSERT_TRUE(shown.TapControl("Resign"));
    shown.Loop.RunFor(1s);
    EXPECT_EQ(shown.Sent("CLIENT.GAME_UI", "PROMPT_RESIGN").size(), 1u);
    EXPECT_FALSE(game.Overlays.Menu.IsShowing());

    // The server refuses the deal: the prompt offers to reload, which fetches the match again.
    const Json set = shown.Sent("CLIENT.MATCH", "SET").back();
    shown.Deliver(Json {
        {"topic", "CLIENT.MATCH"}, {"key", "SET"}, {"code", 500}, {"replyid", set.value("requestid", "")}});
    ASSERT_TRUE(shown.RunUntil([&] { return game.Overlays.Reloader.IsShowing(); }, 30s));
    shown.Loop.RunFor(1s);
    EXPECT_FALSE(spinner.GetComponent<Animator>()->GetBool("Active"));
    ExpectAPlayableScreen(shown, "Reload", true);
    const size_t fetches = shown.Sent("CLIENT.MATCH", "GET").size();
    ASSERT_TRUE(shown.TapControl("Reload"));
    EXPECT_TRUE(shown.RunUntil([&] { return shown.Sent("CLIENT.MATCH", "GET").size() > fetches; }, 2s));
    EXPECT_FALSE(game.Overlays.Reloader.IsShowing());
}

TEST_P(MultiplayerScreens, WhileTheHostKeepsTheGameUnfocusedThePausedOverlayComesIn)
{
    ShownEdition shown(GetParam());
    shown.LoadMatch({});
    shown.Settle();
    shown.Deliver(ShownEdition::Command("UNFOCUS_GAME"));
    // The game's time stands still, the overlay's ease does not.
    shown.Loop.RunFor(0.5s);
    const PausedOverlay& paused = shown.Game().Overlays.Paused;
    ASSERT_TRUE(paused.IsOverlayShowing());
    Button* resume = shown.Control("Resume");
    ASSERT_NE(resume, nullptr);
    EXPECT_EQ(ShownAlpha(*resume->Owner().GetComponentsInChildren<Label>().front()), 1.0f);
    ExpectAPlayableScreen(shown, "Paused", true);

    shown.Deliver(ShownEdition::Command("FOCUS_GAME"));
    shown.Loop.RunFor(0.5s);
    EXPECT_FALSE(paused.IsOverlayShowing());
    EXPECT_EQ(shown.Control("Resume"), nullptr);
}

TEST_P(MultiplayerScreens, ABlitzMatchWaitsForItsOpponentThenRunsItsClocksAndEmotes)
{
    ShownEdition shown(GetParam());
    GameLifetimeScope& game = shown.Game();
    shown.LoadMatch({.Type = MatchType::Blitz, .Status = MultiplayerMatchStatus::Loading, .TurnLeft = 60s});
    shown.Loop.RunFor(3s);
    ASSERT_TRUE(game.Overlays.Waiting.IsVisible());
    EXPECT_TRUE(ShowsText(game.Overlays.Waiting.Owner(), "57"));
    ExpectAPlayableScreen(shown, "Waiting");

    // The opponent joins: the intro introduces them both.
    shown.Push({.Type = MatchType::Blitz, .TurnLeft = 40s}, 1);
    shown.Loop.RunFor(1.5s);
    EXPECT_FALSE(game.Overlays.Waiting.IsVisible());
    EXPECT_TRUE(game.Multiplayer.BlitzIntroUI.IsPlaying());
    ExpectAPlayableScreen(shown, "BlitzIntro", true);

    // Then the clock fills under the player's name.
    shown.Settle();
    shown.Loop.RunFor(10s);
    EXPECT_TRUE(game.Multiplayer.PlayerTimerBar.IsShowing());
    EXPECT_FALSE(game.Multiplayer.OpponentTimerBar.IsShowing());
    EXPECT_GT(game.Multiplayer.PlayerTimerBar.Fill(), 0.1f);
    ExpectAPlayableScreen(shown, "BlitzClock");

    ASSERT_TRUE(shown.TapControl("Emotes"));
    shown.Loop.RunFor(1s);
    EXPECT_TRUE(game.Multiplayer.EmotesPicker.IsShowing());
    ExpectAPlayableScreen(shown, "EmoteDrawer", true);
    game.Multiplayer.EmotesPicker.SendEmote("laugh");
    shown.Loop.RunFor(0.5s);
    EXPECT_FALSE(game.Multiplayer.EmotesPicker.IsShowing());
    EXPECT_EQ(game.Multiplayer.PlayerEmotes.ViewOf("laugh")->Animator()->CurrentClip(), EmoteView::ShowClip);
    EXPECT_EQ(shown.Sent("CLIENT.MATCH", "EMOTE").size(), 1u);
    ExpectAPlayableScreen(shown, "EmoteShown");
}

/// How one kind of match ends, and what the game-over modal then offers.
struct Ending {
    const char* Name;
    /// A computer match, else one against a person as it stands at its end.
    bool Computer;
    PersonMatch End;
    int ComputerScores[2];
    const char* Status;
    std::vector<std::string> Buttons;
    std::vector<std::string> Absent;
};

TEST_P(MultiplayerScreens, TheGameOverModalOffersTheActionsOfEachKindOfMatch)
{
    using enum PlayerInMatchStatus;
    const PersonMatch casual {.Status = MultiplayerMatchStatus::Ended};
    const PersonMatch blitz {.Type = MatchType::Blitz, .Status = MultiplayerMatchStatus::Ended};
    const auto with = [](PersonMatch match, PlayerInMatchStatus local, PlayerInMatchStatus opponent, int mine,
                          int theirs) {
        match.Local = local;
        match.Opponent = opponent;
        match.LocalScore = mine;
        match.OpponentScore = theirs;
        return match;
    };
    PersonMatch expired = with(blitz, TimeExpiredOn, TimeExpired, 40, 35);
    expired.Status = MultiplayerMatchStatus::TimeExpired;
    const Ending endings[] = {
        {"CasualWon", false, with(casual, Won, Lost, 155, 120), {}, "You won by 35",
            {"Rematch", "Decline", "Share"}, {"Play Again"}},
        {"CasualLost", false, with(casual, Lost, Won, 90, 150), {}, "You lost by 60",
            {"Rematch", "Decline", "Share"}, {"Play Again"}},
        {"BlitzWon", false, expired, {}, "Your opponent let the game expire", {"Play Again", "Share"},
            {"Rematch", "Decline"}},
        {"BlitzLost", false, with(blitz, Lost, Won, 40, 75), {}, "You lost by 35", {"Play Again", "Share"},
            {"Rematch", "Decline"}},
        {"ComputerWon", true, {}, {105, 60}, "You won by 45", {"Rematch", "Share"}, {"Play Again"}},
        {"ComputerLost", true, {}, {30, 100}, "You lost by 70", {"Rematch", "Share"}, {"Play Again"}},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.Name);
        ShownEdition shown(GetParam());
        GameLifetimeScope& game = shown.Game();
        if (ending.Computer) {
            shown.LoadComputerMatch(ending.ComputerScores[0], ending.ComputerScores[1]);
            shown.Settle();
        } else {
            PersonMatch start = ending.End;
            start.Status = MultiplayerMatchStatus::Open;
            start.Local = start.Opponent = InProgress;
            shown.LoadMatch(start);
            shown.Settle();
            shown.Push(ending.End, 5);
            shown.Loop.RunFor(0.5s);
        }
        // A match that ran out ends by itself; one played to its end shows it after its last round.
        if (!game.Overlays.GameOver.IsShowing())
            game.AnimationQueue.Add(game.GameAnimationFactory.ShowGameOver());
        shown.Settle();
        ASSERT_TRUE(game.Overlays.GameOver.IsShowing());
        EXPECT_TRUE(ShowsText(game.Overlays.GameOver.Owner(), ending.Status));
        for (const std::string& button : ending.Buttons)
            EXPECT_NE(shown.Control(button), nullptr) << button;
        for (const std::string& button : ending.Absent)
            EXPECT_EQ(shown.Control(button), nullptr) << button;
        ExpectAPlayableScreen(shown, ending.Name, true);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MultiplayerScreens, testing::ValuesIn(Sizes),
    [](const testing::TestParamInfo<ScreenSize>& size) { return SizeName(size.param); });

} // namespace
} // namespace Kavelo::Testing
