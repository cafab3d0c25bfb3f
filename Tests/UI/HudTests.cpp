/*
 * Tests the display shown during a match, from the counting score label up to the whole of it. The
 * fixtures stack in the same way: a stage, then the players' row with its banner, then the row
 * with the match display on top, while the badge and chat button have their own. Small hand-made
 * state machines stand in for the scene's animations and raise the events that the views wait for.
 * Tests therefore run time in chosen steps and check what has happened between two events.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/EngineFakes.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Widgets/Button.h"
#include "Match/Actions/IMatchActions.h"
#include "Match/BlocFixtures.h"
#include "Match/Blocs/MatchBloc.h"
#include "Match/Chat/ChatBloc.h"
#include "Messaging/LocalUser.h"
#include "Services/Avatars/IAvatarService.h"
#include "UI/Hud/ChatButton.h"
#include "UI/Hud/MatchHud.h"
#include "UI/Hud/NumberedBadge.h"
#include "UI/Hud/OnlineStatusView.h"
#include "UI/Hud/PlayerUI.h"
#include "UI/Hud/PlayerUIManager.h"
#include "UI/Hud/TallyAnimator.h"
#include "UI/Views/GameViewRefs.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

using Test = AnimatorCondition::Test;

// ---- Tally ----

struct TallyFixture : StageFixture {
    // Each member is made from the one before it: the label goes on this node, and the animator on
    // the same node writes into that label.
    Node& Score = Root().CreateChild("Score");
    Label& Text = Score.AddComponent<Label>("0");
    TallyAnimator& Tally = Score.AddComponent<TallyAnimator>(Text);
};

TEST(TallyAnimator, CountsForLongerTheFurtherItGoes)
{
    // The expected times follow 0.2 s plus 0.01 s for each point, held at 1.2 s. A distance of 50
    // takes 0.7 s, 100 takes 1.2 s, and 150 would take 1.7 s but is cut to 1.2 s. Counting from 7
    // to 7 still lasts 0.2 s and still reports its end.
    const struct {
        int From;
        int To;
        double Seconds;
    } cases[] = {{0, 5, 0.25}, {0, 100, 1.2}, {150, 0, 1.2}, {7, 7, 0.2}, {10, 60, 0.7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.From << " to " << c.To);
        TallyFixture f;
        f.Tally.Set(c.From);
        int completions = 0;
        f.Tally.Play(c.To, [&] { ++completions; });
        EXPECT_TRUE(f.Tally.IsAnimating());
        const Seconds started = f.Loop.Loop.RealTime();
        // The three-second limit keeps a count that does not end from hanging the test; the checks
        // after the loop then fail instead.
        while (f.Tally.IsAnimating() && f.Loop.Loop.RealTime() - started < Seconds(3))
            f.Loop.RunFrames(1, Seconds(0.01));
        // The end is noticed on a frame, so the measured time may be off by one step of 0.01 s.
        // The extra 0.0001 absorbs rounding.
        EXPECT_NEAR((f.Loop.Loop.RealTime() - started).count(), c.Seconds, 0.0101);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(f.Text.Text(), std::to_string(c.To));
    }
}

TEST(TallyAnimator, RoundsHalvesToTheEvenNeighbourAndRunsInRealTime)
{
    TallyFixture f;
    // Paused game time does not hold the count back.
    f.Loop.Loop.SetTimeScale(0);
    f.Tally.Play(5, {});
    EXPECT_EQ(f.Text.Text(), "0");
    // A count of 5 points lasts 0.25 s, so this frame lands on a tie. Ties go to the even
    // neighbour: 2.5 shows 2, where rounding up would show 3, and the 3.5 of the next step shows
    // 4.
    f.Loop.RunFrames(1, Seconds(0.125)); // half way: 2.5
    EXPECT_EQ(f.Text.Text(), "2");
    f.Loop.RunFrames(1, Seconds(0.05)); // 0.7 of the way: 3.5
    EXPECT_EQ(f.Text.Text(), "4");
    f.Loop.RunFrames(1, Seconds(0.1));
    EXPECT_EQ(f.Text.Text(), "5");
    EXPECT_FALSE(f.Tally.IsAnimating());
}

TEST(TallyAnimator, AReservationHoldsResetsBackForTwoSecondsOfGameTime)
{
    TallyFixture f;
    f.Tally.Set(20);
    // The reservation holds without any count having started, so it can cover the wait before a
    // Play.
    f.Tally.ReservePlay();
    f.Loop.RunFor(Seconds(1));
    f.Tally.Set(35);
    EXPECT_EQ(f.Text.Text(), "20") << "a reset one second after the reservation is ignored";
    EXPECT_TRUE(f.Tally.IsReserved());
    // That makes 2.5 s since the reservation, past its two seconds.
    f.Loop.RunFor(Seconds(1.5));
    f.Tally.Set(35);
    EXPECT_EQ(f.Text.Text(), "35") << "at 2.5 s it writes through";
    EXPECT_FALSE(f.Tally.IsReserved());
}

TEST(TallyAnimator, ASetOrANewPlayFinishesTheRunningCountAtOnce)
{
    TallyFixture f;
    std::vector<std::string> calls;
    f.Tally.Play(50, [&] { calls.push_back("first done"); });
    f.Loop.RunFrames(5);
    // The second Play first ends the running count: the label goes to 50 and the first callback
    // runs inside this call. Both can therefore be checked without running another frame.
    f.Tally.Play(80, [&] { calls.push_back("second done"); });
    EXPECT_EQ(calls, std::vector<std::string> {"first done"});
    EXPECT_EQ(f.Text.Text(), "50") << "the first count jumped to its end, where the second starts";
    f.Loop.RunFrames(3);
    // Set ends a running count in the same way, callback included, and then writes its own value,
    // so the label reads 90 and not 80.
    f.Tally.Set(90);
    EXPECT_EQ(calls.back(), "second done");
    EXPECT_EQ(f.Text.Text(), "90");
    EXPECT_FALSE(f.Tally.IsAnimating());
}

// ---- Players and the score banner ----

/// A banner that reports half-way at 0.4 s and its end at 0.8 s, whichever trigger starts it.
std::shared_ptr<const AnimatorController> BannerController()
{
    using M = PlayerUIManager;
    // The second event sits at the very end of the 0.8 s clip, so the banner's end is reported
    // just as the clip runs out.
    auto clip = std::make_shared<AnimationClip>(
        AnimationClip {"Banner", 0.8, false, {}, {{0.4, M::HalfwayEvent}, {0.8, M::FinishedEvent}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{M::ShowKey, ParameterType::Bool}, {M::PauseKey, ParameterType::Bool},
        {M::PlayerKey, ParameterType::Bool}, {M::ScorePlayerKey, ParameterType::Trigger},
        {M::ScoreOpponentKey, ParameterType::Trigger}, {M::ScoreZeroKey, ParameterType::Trigger},
        {M::CancelKey, ParameterType::Trigger}, {M::GameOverKey, ParameterType::Bool},
        {M::VictoryKey, ParameterType::Bool}};
    controller->States = {{"Idle", nullptr}};
    // Each score trigger gets a state of its own name, which lets a test compare CurrentState with
    // the key. The state is entered from Idle on its trigger and left in two ways: at once on
    // cancel, or without a condition when the clip has played through.
    for (const char* trigger : {M::ScorePlayerKey, M::ScoreOpponentKey, M::ScoreZeroKey}) {
        controller->States.push_back({trigger, clip});
        controller->Transitions.push_back({"Idle", trigger, {{trigger, Test::If}}, {}});
        controller->Transitions.push_back({trigger, "Idle", {{M::CancelKey, Test::If}}, {}});
        controller->Transitions.push_back({trigger, "Idle", {}, 1.0});
    }
    return controller;
}

// Hands out fixed sprites from tasks that finish without waiting for anything. The three asset
// names differ, so a test can tell from an image's asset which of them reached it. The match
// passed in makes no difference.
class FakeAvatars final : public IAvatarService {
public:
    SpriteRef PlaceholderSprite() const override { return Placeholder; }
    Task<> CachePlayerSprite() override { co_return; }
    Task<SpriteRef> FetchPlayerSprite() override { co_return Player; }
    Task<> CacheOpponentSprite(MatchOption) override { co_return; }
    Task<SpriteRef> FetchOpponentSprite(MatchOption) override { co_return Opponent; }

    SpriteRef Placeholder = std::make_shared<const Sprite>(Sprite {"AvatarPlaceholder", 256, 256});
    SpriteRef Player = std::make_shared<const Sprite>(Sprite {"Me", 256, 256});
    SpriteRef Opponent = std::make_shared<const Sprite>(Sprite {"Ada", 256, 256});
};

struct Corner {
    Node& Root;
    Label& Name;
    Label& Score;
    Image& Avatar;
    PlayerUI& View;

    // The references are set in the order in which they are declared, so View has to stay last: it
    // is built from the name, score and avatar. The score's TallyAnimator is added to the score's
    // own node on the way.
    Corner(Node& parent, const char* name)
        : Root(parent.CreateChild(name)), Name(Root.CreateChild("Name").AddComponent<Label>()),
          Score(Root.CreateChild("Score").AddComponent<Label>("0")),
          Avatar(Root.CreateChild("Avatar").AddComponent<Image>("AvatarPlaceholder")),
          View(Root.AddComponent<PlayerUI>(
              PlayerUI::Parts {Name, Score.Owner().AddComponent<TallyAnimator>(Score), Avatar}))
    {
    }
};

struct PlayersFixture : StageFixture {
    Node& Row = Root().CreateChild("Players");
    Animator& Controller = Row.AddComponent<Animator>(BannerController());
    Corner Player {Row, "Player"};
    Corner Opponent {Row, "Opponent"};
    Node& Dot = Row.CreateChild("Online");
    OnlineStatusView& Status = Row.AddComponent<OnlineStatusView>(Dot);
    Label& Banner = Row.CreateChild("Banner").AddComponent<Label>();
    Label& BannerShadow = Row.CreateChild("Shadow").AddComponent<Label>();
    // The banner's text is written to two labels at once, the banner and its shadow, which is why
    // a test reads both.
    PlayerUIManager& Manager = Row.AddComponent<PlayerUIManager>(PlayerUIManager::Parts {
        Controller, Player.View, Opponent.View, Status, MultipleText({Banner, BannerShadow})});
    LocalUser User {std::make_shared<const Kavelo::User>(LocalUuid, "me")};
    FakeAvatars Avatars;

    // User and Avatars are declared after Manager and do not exist yet when it is made, so they
    // are handed over here, once every member is ready.
    PlayersFixture() { Manager.SetDependencies(User, Avatars); }
};

TEST(PlayerUIManager, PlaysTheBannerThenCountsTheScorersTally)
{
    PlayersFixture f;
    f.Manager.LayoutForGame({20, 15, true});
    std::vector<std::string> calls;
    PlayerScoringUIData scoring;
    scoring.score = 10;
    scoring.totalScore = 30;
    scoring.didGoodGuyScore = true;
    scoring.scoringAnimationCompletedHalfWay = [&] { calls.push_back("halfway"); };
    scoring.scoringAnimationCompleted = [&] { calls.push_back("completed"); };
    f.Manager.ShowScoringAnimation(std::move(scoring));
    EXPECT_EQ(f.Banner.Text(), "+10");
    EXPECT_EQ(f.BannerShadow.Text(), "+10");

    // A reset that arrives while the banner plays does not jump the score.
    f.Manager.LayoutForGame({30, 15, false});
    // The score is reserved from the moment the banner starts, so the 30 of this reset is held
    // back. The rest of the layout still goes through, as the player flag below shows.
    EXPECT_EQ(f.Player.Score.Text(), "20");
    EXPECT_FALSE(f.Controller.GetBool(PlayerUIManager::PlayerKey));

    f.Loop.RunFor(Seconds(0.5));
    EXPECT_EQ(calls, std::vector<std::string> {"halfway"});
    // At 0.9 s the banner, which ends at 0.8 s, is over. The tally from 20 to 30 needs 0.2 + 10 *
    // 0.01 = 0.3 s, so it is still running here and has ended by 1.4 s, when the completed
    // callback is expected.
    f.Loop.RunFor(Seconds(0.4));
    EXPECT_TRUE(f.Player.View.Tally()->IsAnimating()) << "the tally counts once the banner has ended";
    f.Loop.RunFor(Seconds(0.5));
    EXPECT_EQ(calls, (std::vector<std::string> {"halfway", "completed"}));
    EXPECT_EQ(f.Player.Score.Text(), "30");
    EXPECT_EQ(f.Opponent.Score.Text(), "15");
}

TEST(PlayerUIManager, NoScoreShowsItsBannerAndStillCountsToTheTotal)
{
    PlayersFixture f;
    f.Manager.LayoutForGame({40, 25, true});
    int completed = 0;
    PlayerScoringUIData scoring;
    scoring.score = 0;
    scoring.totalScore = 55;
    scoring.didGoodGuyScore = false;
    // The half-way callback is left unset, although the clip still raises its event at 0.4 s. The
    // manager has to cope with the empty one.
    scoring.scoringAnimationCompleted = [&] { ++completed; };
    f.Manager.ShowScoringAnimation(std::move(scoring));
    EXPECT_EQ(f.Banner.Text(), "No Score");
    // Showing the banner sets a trigger, and the state machine acts on it when a frame runs.
    f.Loop.RunFrames(1);
    EXPECT_EQ(f.Controller.CurrentState(), PlayerUIManager::ScoreZeroKey);
    // No reservation: a reset still writes through.
    f.Manager.LayoutForGame({40, 30, true});
    EXPECT_EQ(f.Opponent.Score.Text(), "30");
    // The banner takes 0.8 s and the count from 30 to 55 another 0.45 s, so both fit well inside
    // this wait.
    f.Loop.RunFor(Seconds(2.5));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(f.Opponent.Score.Text(), "55");
}

TEST(PlayerUIManager, ACancelledBannerReleasesTheTallyAndCallsNothing)
{
    PlayersFixture f;
    f.Manager.LayoutForGame({0, 0, true});
    int calls = 0;
    PlayerScoringUIData scoring;
    scoring.score = 15;
    scoring.totalScore = 15;
    scoring.didGoodGuyScore = false;
    scoring.scoringAnimationCompleted = [&] { ++calls; };
    scoring.scoringAnimationCompletedHalfWay = [&] { ++calls; };
    f.Manager.ShowScoringAnimation(std::move(scoring));
    f.Loop.RunFor(Seconds(0.2));
    // Cancelled at 0.2 s, before the half-way event at 0.4 s. The wait that follows runs past both
    // event times, so a callback that was still attached would show up in the count.
    f.Manager.CancelScoringAnimation();
    f.Loop.RunFor(Seconds(1.5));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(f.Controller.CurrentState(), "Idle");
    // Only 1.7 s have passed since the banner began, less than the two seconds a reservation
    // lasts. The score can be written now because the cancel gave the reservation up, not because
    // it ran out.
    f.Manager.LayoutForGame({0, 15, true});
    EXPECT_EQ(f.Opponent.Score.Text(), "15") << "the reservation ended with the banner";
}

TEST(PlayerUIManager, LaysOutTheNamesPicturesAndOnlineDotOfAMatch)
{
    PlayersFixture f;
    f.Manager.LayoutForMatch(Casual());
    // The pictures come from tasks, so a frame is run before they are checked.
    f.Loop.RunFrames(1);
    EXPECT_EQ(f.Player.Name.Text(), "me");
    EXPECT_EQ(f.Opponent.Name.Text(), "ada");
    EXPECT_EQ(f.Player.Avatar.Asset(), "Me");
    EXPECT_EQ(f.Opponent.Avatar.Asset(), "Ada");
    EXPECT_EQ(f.Status.Status(), OnlineStatus::Offline) << "ada has no online text";

    f.Manager.ClearMatch();
    EXPECT_EQ(f.Player.Name.Text(), "");
    EXPECT_EQ(f.Opponent.Avatar.Asset(), "AvatarPlaceholder");
    EXPECT_FALSE(f.Dot.ActiveSelf());
}

// ---- Badge and chat ----

/// A show and a hide that each report their end, as the scene's do.
std::shared_ptr<const AnimatorController> ShowHideController(const char* shown, const char* hidden)
{
    auto show = std::make_shared<AnimationClip>(AnimationClip {"Show", 0.2, false, {}, {{0.2, shown}}});
    auto hide = std::make_shared<AnimationClip>(AnimationClip {"Hide", 0.2, false, {}, {{0.2, hidden}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{"Show", ParameterType::Bool}};
    controller->States = {{"Hidden", nullptr}, {"Showing", show}, {"Shown", nullptr}, {"Hiding", hide}};
    controller->Transitions = {{"Hidden", "Showing", {{"Show", Test::If}}, {}}, {"Showing", "Shown", {}, 1.0},
        {"Shown", "Hiding", {{"Show", Test::IfNot}}, {}}, {"Hiding", "Hidden", {}, 1.0}};
    return controller;
}

/// A badge under a parent, with a state machine that reports the end of its clips.
struct BadgeOn {
    explicit BadgeOn(Node& parent) : Root(parent.CreateChild("Badge")) { }

    Node& Root;
    // Both clips raise the same event here, so the end of a show and the end of a hide look alike
    // to the badge. The chat button below gets two different ones.
    Animator& Controller = Root.AddComponent<Animator>(
        ShowHideController(AnimatorView::FinishedEvent, AnimatorView::FinishedEvent));
    Label& Counter = Root.AddComponent<Label>();
    NumberedBadge& Badge = Root.AddComponent<NumberedBadge>(Counter, Controller);
};

struct BadgeFixture : StageFixture {
    BadgeOn On {Root()};
    NumberedBadge& Badge = On.Badge;
    Label& Counter = On.Counter;
    Animator& Controller = On.Controller;
};

TEST(NumberedBadge, ShowsOnlyPositiveNumbers)
{
    BadgeFixture f;
    int reports = 0;
    auto subscription = f.Badge.AnimationCompleted.Subscribe([&] { ++reports; });
    f.Badge.SetNumber(3);
    EXPECT_TRUE(f.Badge.IsShowing());
    EXPECT_EQ(f.Counter.Text(), "3");
    f.Loop.RunFor(Seconds(0.5));
    // Half a second is longer than the 0.2 s clip, so the first show has reported by now and any
    // second report would come from this call.
    f.Badge.SetNumber(3);
    f.Loop.RunFor(Seconds(0.5));
    EXPECT_EQ(reports, 1) << "the same number again changes nothing";
    for (int hidden : {0, -1}) {
        // The badge is hidden again after each round, so it gets a positive number first.
        // Otherwise the check for -1 would pass without SetNumber having hidden anything.
        f.Badge.SetNumber(4);
        f.Badge.SetNumber(hidden);
        EXPECT_FALSE(f.Badge.IsShowing()) << hidden;
        EXPECT_FALSE(f.Controller.GetBool("Show")) << hidden;
    }
}

// Keeps the actions in the order they arrive and ignores the other calls, so a test can compare
// exactly what a tap set off.
class RecordingActions final : public IMatchActions {
public:
    void Dispose() override { }
    void SetShareButtonRect(PlatformClientRect) override { }
    void DoAction(MatchAction action) override { Actions.push_back(action); }
    std::vector<MatchAction> Actions;
};

struct ChatButtonFixture : StageFixture {
    FakeBus Bus;
    ChatRepository Repository {Bus};
    GameFocusListener Focus;
    MatchBloc Matches;
    // Declared after the three objects it is built from, which must exist first and outlive it.
    ChatBloc Bloc {Repository, Focus, Matches};
    RecordingActions Actions;

    Kavelo::Node& View = Root().CreateChild("Chat");
    Animator& Controller =
        View.AddComponent<Animator>(ShowHideController(ChatButton::ShownEvent, ChatButton::HiddenEvent));
    Kavelo::Node& ButtonNode = View.CreateChild("Button");
    Button& Tap = ButtonNode.AddComponent<Button>();
    BadgeOn Badge {ButtonNode};
    ChatButton& Chat = View.AddComponent<ChatButton>(ChatButton::Parts {Badge.Badge, Tap, Controller});
};

TEST(ChatButton, KeepsCountsThatArriveWhileHiddenForWhenItHasAppeared)
{
    ChatButtonFixture f;
    f.Chat.SetDependencies(f.Actions, f.Bloc);
    // The count takes the long way: the match event goes to the match bloc, the chat bloc picks it
    // up from there, and the button hears of it from the chat bloc.
    f.Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(Casual({.Unread = 2})));
    EXPECT_EQ(f.Chat.ChatUnreadCount(), 2);
    EXPECT_FALSE(f.Badge.Badge.IsShowing()) << "nothing shows before the button";

    f.Chat.LayoutForMatch(*Casual());
    EXPECT_TRUE(f.Chat.IsChatActive());
    f.Loop.RunFor(Seconds(0.1));
    // At 0.1 s the clip that brings the button in is half done. The 5 replaces the 2 that was
    // being kept, and it is the number the badge shows once the clip has ended.
    f.Chat.SetChatUnreadCount(5);
    EXPECT_FALSE(f.Badge.Badge.IsShowing()) << "still on its way in";
    f.Loop.RunFor(Seconds(0.3));
    EXPECT_TRUE(f.Chat.IsChatVisible());
    EXPECT_EQ(f.Badge.Counter.Text(), "5");
    EXPECT_TRUE(f.Badge.Badge.IsShowing());

    // Raising the event directly tests the button's reaction without pointer input or a raycast.
    f.Tap.Clicked.Raise();
    EXPECT_EQ(f.Actions.Actions, std::vector<MatchAction> {MatchAction::ShowChat});
    EXPECT_FALSE(f.Badge.Badge.IsShowing()) << "opening the chat reads the messages";
}

TEST(ChatButton, StaysAwayAndDeadAgainstTheComputerOrAMutedOpponent)
{
    ChatButtonFixture f;
    f.Chat.SetDependencies(f.Actions, f.Bloc);
    for (const MatchRef& match : {MatchRef(Computer()), MatchRef(Casual({.Muted = true}))}) {
        f.Chat.LayoutForMatch(*match);
        EXPECT_FALSE(f.Chat.IsChatActive());
        EXPECT_FALSE(f.Controller.GetBool(ChatButton::ShowKey));
        // Asked for directly, without a tap, the chat must still not open for these matches, so no
        // action may be recorded.
        f.Chat.ShowChat();
    }
    EXPECT_TRUE(f.Actions.Actions.empty());
}

// ---- The display as a whole ----

struct HudFixture : PlayersFixture {
    RemoteCapture Warnings;
    MatchBloc Matches;
    GameViewRefs Refs;
    MatchHud& Hud = Row.AddComponent<MatchHud>();

    HudFixture()
    {
        // The references are filled in before the display receives them, so it has the manager at
        // hand from the start.
        Refs.Assign({.MatchHud = Hud, .PlayerUIManager = Manager});
        Hud.SetDependencies(Refs, Matches);
    }
    void Load(MatchRef match)
    {
        Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(std::move(match)));
    }
};

TEST(MatchHud, FollowsOnlyTheMatchThatItShows)
{
    HudFixture f;
    f.Load(Casual());
    EXPECT_EQ(f.Opponent.Name.Text(), "") << "hidden, it follows no match";
    // Show takes up the match that was loaded while the display was hidden: no further event is
    // pushed between this call and the checks.
    f.Hud.Show();
    EXPECT_EQ(f.Hud.CurrentMatchUuid(), "m-1");
    EXPECT_TRUE(f.Controller.GetBool(PlayerUIManager::ShowKey));
    EXPECT_EQ(f.Opponent.Name.Text(), "ada");

    // The next match loads before the display is hidden: the display stays with the one it shows.
    f.Matches.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
    f.Load(Blitz("m-2", MultiplayerMatchStatus::Open));
    EXPECT_EQ(f.Opponent.Name.Text(), "ada") << "another match's update changes nothing";

    // Hiding drops the shown match and empties the names. It does not move on to "m-2", although
    // that one is loaded by now.
    f.Hud.Hide();
    EXPECT_EQ(f.Hud.CurrentMatchUuid(), "");
    EXPECT_FALSE(f.Controller.GetBool(PlayerUIManager::ShowKey));
    EXPECT_EQ(f.Opponent.Name.Text(), "");
    EXPECT_TRUE(f.Warnings.Records.empty()) << testing::PrintToString(f.Warnings.Types());
}

TEST(MatchHud, ShowsEmptyAndWarnsWithoutAMatch)
{
    HudFixture f;
    f.Hud.Show();
    EXPECT_EQ(f.Warnings.Types(), std::vector<std::string> {"No Match Uuid"});
    EXPECT_TRUE(f.Controller.GetBool(PlayerUIManager::ShowKey));
    // The display settles on a match when it is shown. It was shown with none, so a match that
    // loads afterwards is not taken up and the name stays empty.
    f.Load(Casual());
    EXPECT_EQ(f.Opponent.Name.Text(), "");
}

} // namespace
