/*
 * Drives three trackers that watch a match and decide what the host screens are told: after a
 * turn, after a resignation or timeout, and while a blitz match waits for its opponent. A fixture
 * owns the blocs; a test pushes events or states into them, and the trackers answer through host
 * messages, notifications and remote records, which are compared exactly. The animation queue's
 * events and the notification center are shared by the whole process, so a raise or post reaches
 * whatever tracker is alive, and table-driven tests build a fresh fixture per row. The waiting
 * tests replace the loader and the turn timer with mocks and advance time only through the loop.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/EngineFakes.h"
#include "Engine/Graphics/Label.h"
#include "Flow/Actions/GameUIMessager.h"
#include "Flow/FlowFixture.h"
#include "Flow/Trackers/QuitOrExpiredHandler.h"
#include "Flow/Trackers/TurnCompleteTracker.h"
#include "Flow/Trackers/WaitingForOpponentTracker.h"
#include "HostMessages.h"
#include "Match/Simulated/MockBloc.h"
#include "Messaging/Network/ServerTime.h"
#include "Models/MatchExtensions.h"
#include "UI/AnimationQueue/AnimationQueue.h"
#include "UI/Emotes/EmotesPicker.h"
#include "UI/Menus/JuiceBoxModal.h"
#include "UI/Menus/WaitingForOpponentView.h"
#include "UI/Views/GameViewRefs.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

using Turn = MultiplayerMatch::WhoseTurn;
using Status = MultiplayerMatchStatus;

const std::string GameUI = "CLIENT.GAME_UI";

// Builds a minimal controller with one bool parameter and one state. The key has to be the one the
// view itself uses, which is why callers pass the view's own key constant.
std::shared_ptr<AnimatorController> BoolOnly(const std::string& key)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{key, ParameterType::Bool}};
    controller->States = {{"Idle", nullptr}};
    return controller;
}

/// A blitz match against "bo" with the local player's own status, as the server reports its end.
std::shared_ptr<const BlitzMatch> BlitzAt(const std::string& uuid, Status status, int updated, int step = 7,
    PlayerInMatchStatus local = PlayerInMatchStatus::InProgress, Turn turn = Turn::LocalPlayer)
{
    // The local player gets the given status while "bo" is built without one. Tests pass a higher
    // updated value for a newer copy of the same match, for example 1 for the open match and 5 for
    // its end.
    return std::make_shared<const BlitzMatch>(uuid, Option<UtcTime>(At(updated)), Option<UtcTime>(At(0)),
        step, MatchVariant::Draw, MatchWinScoreLevel::Blitz, OpponentType::Challenge, status, false, 0, "c2",
        Nothing {}, PlayerCalled("me", 0, local), Option<PlayerRef>(PlayerCalled("bo")), turn, At(60),
        Seconds(30));
}

/// The real state holders of one match, a stage for the views, and the host's screens.
struct TrackerFixture : FlowFixture {
    explicit TrackerFixture(MatchRef match) : FlowFixture(std::move(match)) { }

    // Stands for a newer copy of the match already on the table; nothing is cleared first, so
    // trackers must keep what they are waiting for.
    void Update(MatchRef match)
    {
        MatchBloc.PushEvent(std::make_shared<Kavelo::MatchBloc::UpdateMatch>(std::move(match)));
    }
    // Clears before loading, so trackers pass through an empty table between two matches. The
    // tests for dropped pending answers and for a second timeout rely on that step in between.
    void Replace(MatchRef match)
    {
        MatchBloc.PushEvent(std::make_shared<Kavelo::MatchBloc::ClearMatch>());
        MatchBloc.PushEvent(std::make_shared<Kavelo::MatchBloc::LoadNewMatch>(std::move(match)));
    }

    // The stage is built from the renderer, measurer and image sizes, so they are declared before
    // it and destroyed after it. Root is a reference into the stage and lives no longer than it.
    RecordingRenderer Renderer;
    FixedTextMeasurer Measurer;
    FakeImageSizes Images;
    Kavelo::Stage Stage {Loop.Loop, {Renderer, Measurer, &Images}};
    Node& Root = Stage.Canvas();
    // As base members, the host and the notification spy are built before the trackers of the
    // derived fixtures and outlive them, so nothing posted from a tracker's Start on is missed.
    HostMessages Host;
    NotificationSpy Notes;
};

// ---- Turn completion ------------------------------------------------------------------------------

/// The tracker with the scene's emote picker, started.
struct TurnFixture : TrackerFixture {
    // The body runs after the members are built, so the picker's address is valid here. Refs is
    // filled before Start, which puts the picker in place by the time the tracker begins its work.
    explicit TurnFixture(MatchRef match) : TrackerFixture(std::move(match))
    {
        GameViewRefs::Parts parts;
        parts.EmotesPicker = &Picker;
        Refs.Assign(std::move(parts));
        Tracker.Start();
    }

    /// The local player's turn opens and closes on this device.
    void PlayersTurn(int step)
    {
        const auto turn = TurnOf(Match->Uuid(), {StateAt(step, Match->Uuid(), true)});
        // The first turn goes in through LoadTurn; once the bloc has left NoMatch, a further turn
        // has to be loaded as one for the current match.
        if (dynamic_cast<const GameTurnBloc::NoMatch*>(GameTurnBloc.CurrentState().get()))
            LoadTurn(turn);
        else
            GameTurnBloc.PushEvent(
                std::make_shared<GameTurnBloc::LoadTurnForCurrentMatch>(Match->Uuid(), turn));
        // Closing the turn that was open just before is what marks it as played on this device.
        // The same event after an opponent's turn counts for nothing, as a test below shows.
        GameTurnBloc.PushEvent(std::make_shared<GameTurnBloc::TurnCompleted>(Match->Uuid()));
    }
    // A complete, successful save. Tests that need to look between start and completion, or need a
    // failure, push the events themselves.
    void Published(int step)
    {
        PublishStatusBloc.PushEvent(std::make_shared<PublishStatusBloc::PublishStarted>(step));
        PublishStatusBloc.PushEvent(std::make_shared<PublishStatusBloc::PublishCompleted>(step));
    }
    // Static because the queue's events belong to no fixture. Raising both in a row means the
    // table moved and has come to rest.
    static void PlayedOut()
    {
        AnimationQueue::OnQueueStarted.Raise();
        AnimationQueue::OnQueueCompleted.Raise();
    }
    // Sends a score change through the shared notification center. The most recent score is set
    // separately, because the tracker looks at the points just made as well as the totals.
    static void Post(NotificationType type, int goodScore, int badScore, int mostRecent)
    {
        GameData data = StateAt(1, "", true, false, goodScore, badScore);
        data.MostRecentScore = mostRecent;
        NotificationCenter::Instance().PostNotification(type, data);
    }
    // Makes an interstitial due by the route that fits the match type: a dealt hand against the
    // computer, completed turns otherwise. A failed ASSERT_TRUE leaves only this helper; the
    // calling test goes on.
    void InterstitialDue()
    {
        if (MatchExtensions::IsType(*Match, MatchType::AI)) {
            Interstitials.OnHandDealt(2);
        } else {
            // The counter is preset high enough for the single OnTurnComplete below to make an
            // interstitial due, instead of playing many turns.
            Preferences.SetInt(InterstitialTracker::CasualTurnCounterKey, 100);
            Interstitials.OnTurnComplete();
        }
        ASSERT_TRUE(Interstitials.NeedsToShowInterstitial());
    }

    // Declared in order of need: node, animator and note come before the picker that is built from
    // them. Picker, Refs and Messager in turn come before the tracker.
    Node& PickerNode = Root.CreateChild("EmotesPicker");
    Animator& PickerAnimator = PickerNode.AddComponent<Animator>(BoolOnly(EmotesPicker::DrawerOpenKey));
    JuiceBoxModal& Note = PickerNode.CreateChild("Note").AddComponent<JuiceBoxModal>(MultipleText {});
    EmotesPicker& Picker =
        PickerNode.AddComponent<EmotesPicker>(EmotesPicker::Parts {PickerAnimator, {}, {}, Note});
    GameViewRefs Refs;
    GameUIMessager Messager {CurrentMatch, Host.Screens, Refs};
    // Last member, so it is destroyed first, while the picker, Refs and Messager it was given
    // still exist.
    TurnCompleteTracker Tracker {
        Interstitials, GameTurnBloc, Host.Screens, Refs, MatchBloc, Messager, PublishStatusBloc};
};

/// An "UPDATE" of a scene without a measured foot.
std::string UpdateJson(bool chat, bool interstitial, bool nextGameCell, bool rateUs)
{
    // Messages are compared as strings, so the keys must keep this order and spelling. Only four
    // flags vary; the emote fields stay false and both ratios null.
    auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    return HostJson(GameUI, "UPDATE",
        R"({"emotes_available":false,"emotes_enabled":false,"game_footer_height_ratio":null,"is_chat_available":)" +
            flag(chat) + R"(,"messaging_buttons_height_ratio":null,"show_interstitial":)" +
            flag(interstitial) + R"(,"show_next_game_cell":)" + flag(nextGameCell) + R"(,"show_rate_us":)" +
            flag(rateUs) + "}");
}

// These two carry a single field, unlike the full update after a turn, so an exact comparison also
// tells which kind of message was sent.
const std::string InterstitialRequest = HostJson(GameUI, "UPDATE", R"({"show_interstitial":true})");
const std::string RateUsRequest = HostJson(GameUI, "UPDATE", R"({"show_rate_us":true})");

} // namespace

// The answer needs three things: a turn closed by the player, a completed save and a queue at
// rest. The queue is started before the save completes, so the save alone must not send anything.
TEST(TurnCompleteTracker, ACasualTurnOffersTheNextGameOnceSavedAndPlayedOut)
{
    TurnFixture f(Casual({.Updated = At(1)}));
    f.PlayersTurn(3);
    f.PublishStatusBloc.PushEvent(std::make_shared<PublishStatusBloc::PublishStarted>(3));
    AnimationQueue::OnQueueStarted.Raise();
    // The server's copy of the same match must not lose what the tracker waits for.
    f.Update(Casual({.Step = 3, .Updated = At(5)}));
    // Confirms that the bloc accepted the newer copy; otherwise the rest would pass without an
    // update having happened.
    ASSERT_EQ(MatchExtensions::GetStep(f.MatchBloc.CurrentMatch()), 3);
    f.PublishStatusBloc.PushEvent(std::make_shared<PublishStatusBloc::PublishCompleted>(3));
    EXPECT_TRUE(f.Host.Sent.empty()) << "the table is still moving";
    AnimationQueue::OnQueueCompleted.Raise();
    EXPECT_EQ(f.Host.Sent, std::vector<std::string> {UpdateJson(true, false, true, false)});

    // Asked once: the flags are gone with the answer.
    f.PlayedOut();
    // A second play-out and save without another turn of the player must leave the count at one.
    f.Published(4);
    EXPECT_EQ(f.Host.Sent.size(), 1u);
}

// Here the play-out comes first and is remembered until a save succeeds. A failed save sends
// nothing but does not end the wait either: the later save of step 4 releases the answer for the
// turn at step 3, so the two steps need not be equal.
TEST(TurnCompleteTracker, OnlyTheLastOfSavingAndPlayingOutDecides)
{
    TurnFixture f(Casual());
    f.PlayersTurn(3);
    f.PlayedOut();
    EXPECT_TRUE(f.Host.Sent.empty()) << "not saved yet";
    f.PublishStatusBloc.PushEvent(std::make_shared<PublishStatusBloc::PublishStarted>(3));
    f.PublishStatusBloc.PushEvent(std::make_shared<PublishStatusBloc::PublishFailed>(3, nullptr));
    EXPECT_TRUE(f.Host.Sent.empty()) << "the save failed";
    f.Published(4);
    EXPECT_EQ(f.Host.Keys(), std::vector<std::string> {"UPDATE"});
}

// Saving and playing out are both complete in each half, so the silence can only come from the
// missing turn of the player.
TEST(TurnCompleteTracker, ATurnThatThePlayerDidNotPlayHereAsksNothing)
{
    TurnFixture f(Casual());
    // The server's closed turn, without an open turn of the local player before it.
    f.LoadTurn(TurnOf(f.Match->Uuid(), {StateAt(5, f.Match->Uuid(), true)}, false));
    f.Published(5);
    f.PlayedOut();
    // The opponent's open turn does not start one of the player's either.
    f.GameTurnBloc.PushEvent(std::make_shared<GameTurnBloc::LoadTurnForCurrentMatch>(
        f.Match->Uuid(), TurnOf(f.Match->Uuid(), {StateAt(6, f.Match->Uuid(), false)})));
    f.GameTurnBloc.PushEvent(std::make_shared<GameTurnBloc::TurnCompleted>(f.Match->Uuid()));
    f.Published(6);
    f.PlayedOut();
    EXPECT_TRUE(f.Host.Sent.empty());
}

// The four flags of UpdateJson are chat, interstitial, next game and rating. A casual turn offers
// chat and the next game in each row, while a turn against the computer sends a message only when
// an interstitial is due. The last row also scores while ahead and still expects the rating flag
// to be false.
TEST(TurnCompleteTracker, AfterATurnTheHostShowsWhatTheMatchAllows)
{
    const struct {
        const char* Name;
        MatchRef Match;
        bool Interstitial;
        bool ScoredWhileAhead;
        std::vector<std::string> Sent;
    } rows[] = {
        {"casual", Casual(), false, false, {UpdateJson(true, false, true, false)}},
        {"casual, interstitial due", Casual(), true, false, {UpdateJson(true, true, true, false)}},
        {"casual, scored while ahead", Casual(), false, true, {UpdateJson(true, false, true, true)}},
        {"computer", Computer(), false, false, {}},
        {"computer, interstitial due", Computer(), true, true, {UpdateJson(false, true, false, false)}},
    };
    for (const auto& row : rows) {
        TurnFixture f(row.Match);
        if (row.Interstitial)
            f.InterstitialDue();
        // Posted before the turn is played, so the tracker has to keep the score until the
        // decision.
        if (row.ScoredWhileAhead)
            f.Post(NotificationType::GoodGuyScored, 30, 10, 10);
        f.PlayersTurn(3);
        f.Published(3);
        f.PlayedOut();
        EXPECT_EQ(f.Host.Sent, row.Sent) << row.Name;
        // For rows with an interstitial due, this shows that sending the message also marked it as
        // shown, so it is not offered twice.
        EXPECT_FALSE(f.Interstitials.NeedsToShowInterstitial()) << row.Name << ": the shown call";
        // Everything is cleared after the decision, whether or not it asked anything.
        f.Post(NotificationType::GoodGuyScored, 40, 10, 10);
        f.PlayedOut();
        EXPECT_EQ(f.Host.Sent, row.Sent) << row.Name;
    }
}

// Ahead means strictly ahead: 30-10 with 10 points just made counts, 20-20 does not. Being ahead
// is not enough either, since 30-10 with 0 recent points leaves the rating flag false.
TEST(TurnCompleteTracker, ScoringCountsOnlyWhileAhead)
{
    const struct {
        int Good, Bad, Recent;
        bool RateUs;
    } rows[] = {{30, 10, 10, true}, {10, 30, 10, false}, {20, 20, 10, false}, {30, 10, 0, false}};
    for (const auto& [good, bad, recent, rateUs] : rows) {
        TurnFixture f(Casual());
        f.Post(NotificationType::GoodGuyScored, good, bad, recent);
        f.PlayersTurn(3);
        f.Published(3);
        f.PlayedOut();
        EXPECT_EQ(f.Host.Sent, std::vector<std::string> {UpdateJson(true, false, true, rateUs)})
            << good << "-" << bad << " by " << recent;
    }
}

// The picker opens after the turn but before the save, so both conditions are met while it is
// open. Closing it sends the answer without any further save or play-out.
TEST(TurnCompleteTracker, TheOpenEmotePickerHoldsTheTurnsAnswerBack)
{
    TurnFixture f(Casual());
    f.PlayersTurn(3);
    f.Picker.SetIsShowing(true);
    f.Published(3);
    f.PlayedOut();
    EXPECT_TRUE(f.Host.Sent.empty());
    f.Picker.SetIsShowing(false);
    EXPECT_EQ(f.Host.Sent, std::vector<std::string> {UpdateJson(true, false, true, false)});
}

// No turn is played here, so these requests come from the won round alone. In the first row both
// prompts would be possible, 80-20 ahead with an interstitial due, and only the interstitial is
// requested. Against the computer a won round brings no rating request, and a blitz match brings
// neither.
TEST(TurnCompleteTracker, AWonRoundAsksForOnePromptAtMost)
{
    const struct {
        const char* Name;
        MatchRef Match;
        bool Interstitial;
        int Good, Bad;
        bool PickerOpen;
        std::vector<std::string> Sent;
    } rows[] = {
        {"casual, interstitial due", Casual(), true, 80, 20, false, {InterstitialRequest}},
        {"casual", Casual(), false, 80, 20, true, {RateUsRequest}}, // the picker does not matter here
        {"casual, behind", Casual(), false, 20, 80, false, {}},
        {"computer", Computer(), false, 80, 20, false, {}},
        {"computer, interstitial due", Computer(), true, 80, 20, false, {InterstitialRequest}},
        {"blitz", Blitz("b-1", Status::Open), false, 80, 20, false, {}},
    };
    for (const auto& row : rows) {
        TurnFixture f(row.Match);
        if (row.Interstitial)
            f.InterstitialDue();
        f.Picker.SetIsShowing(row.PickerOpen);
        f.Post(NotificationType::GoodGuyWonRound, row.Good, row.Bad, 0);
        f.Published(3);
        // The check follows saving and playing out, so it proves what was sent in total, not at
        // which of these moments.
        f.PlayedOut();
        EXPECT_EQ(f.Host.Sent, row.Sent) << row.Name;
        EXPECT_FALSE(f.Interstitials.NeedsToShowInterstitial()) << row.Name;
        // Showing the interstitial starts the casual count again from 0; with the preset value
        // left in place, the next turn would make another one due.
        if (row.Interstitial && MatchExtensions::IsType(*row.Match, MatchType::Casual)) {
            EXPECT_EQ(f.Preferences.GetInt(InterstitialTracker::CasualTurnCounterKey), 0) << row.Name;
        }
    }
}

// A won game asks for the rating even against the computer, where a won round does not. The scores
// 150-40 and 40-150 differ only in who won, and the lost game must send nothing.
TEST(TurnCompleteTracker, AWonGameAsksForTheRating)
{
    for (const bool won : {true, false}) {
        TurnFixture f(Computer());
        f.LoadTurn(TurnOf(
            f.Match->Uuid(), {StateAt(9, f.Match->Uuid(), true, true, won ? 150 : 40, won ? 40 : 150)}));
        // The request depends on the turn bloc seeing the end of the game, so that state is
        // checked before the outcome.
        ASSERT_TRUE(f.TurnStateAs<GameTurnBloc::GameOver>());
        f.Published(9);
        f.PlayedOut();
        EXPECT_EQ(f.Host.Sent, won ? std::vector<std::string> {RateUsRequest} : std::vector<std::string> {})
            << won;
    }
}

// The match is replaced after the save but before the play-out. The queue's late completion then
// belongs to a table that is gone and must not trigger an offer on "m-2".
TEST(TurnCompleteTracker, AnotherMatchStartsWithNothingPending)
{
    TurnFixture f(Casual());
    f.PlayersTurn(3);
    f.Published(3);
    f.Replace(Casual({.Uuid = "m-2"}));
    f.PlayedOut();
    EXPECT_TRUE(f.Host.Sent.empty());
}

TEST(TurnCompleteTracker, ADisposedTrackerHearsNothing)
{
    TurnFixture f(Casual());
    // Counted while the tracker is running, so after Dispose exactly one listener fewer is
    // expected.
    const auto scored = NotificationCenter::Instance().ListenerCount(NotificationType::GoodGuyScored);
    f.PlayersTurn(3);
    f.Published(3);
    // Disposed with an answer pending: the turn is closed and saved, so the play-out or the
    // closing picker would otherwise send it.
    f.Tracker.Dispose();
    f.PlayedOut();
    f.Picker.SetIsShowing(true);
    f.Picker.SetIsShowing(false);
    EXPECT_TRUE(f.Host.Sent.empty());
    EXPECT_EQ(NotificationCenter::Instance().ListenerCount(NotificationType::GoodGuyScored), scored - 1);
    // The tracker was the only subscriber to these two events in this test, so they must have no
    // handlers left at all.
    EXPECT_FALSE(AnimationQueue::OnQueueCompleted.HasHandlers());
    EXPECT_FALSE(f.Picker.OnShowingChanged.HasHandlers());
}

// ---- Quit or expiry -------------------------------------------------------------------------------

namespace {

// The handler is started before the test pushes an ending, so it sees the match change from active
// to ended.
struct QuitFixture : TrackerFixture {
    explicit QuitFixture(MatchRef match) : TrackerFixture(std::move(match)) { Handler.Start(); }
    std::vector<NotificationType> Posted() const { return Notes.Types(); }
    QuitOrExpiredHandler Handler {MatchBloc, Host.Screens};
};

// Compared as a sequence: the HUD has to be brought back before the end of the game is announced.
const std::vector<NotificationType> HUDThenEnd = {
    NotificationType::GameHUDShouldShow, NotificationType::GameQuitOrExpired};

} // namespace

// Resignation and timeout are announced, while a match played to its end is not. A lost clock in
// blitz also leaves a remote record and a host message; a casual timeout has neither. The detail
// is taken from the ended match: a copy at step 8 with the opponent to move gives
// "isPlayersTurn:False step:8".
TEST(QuitOrExpiredHandler, AMatchThatEndsByResignationOrTimeEndsTheGameOnce)
{
    using P = PlayerInMatchStatus;
    const struct {
        const char* Name;
        MatchRef Active;
        MatchRef Ended;
        bool Announced;
        std::string Warning; // the detail of "Blitz timeout", or none
    } rows[] = {
        {"the player let the blitz clock run out", BlitzAt("b-1", Status::Open, 1),
            BlitzAt("b-1", Status::TimeExpired, 5, 7, P::TimeExpired), true,
            "isPlayersTurn:True step:7 time:1"},
        {"the opponent let it run out", BlitzAt("b-1", Status::Open, 1),
            BlitzAt("b-1", Status::TimeExpired, 5, 8, P::TimeExpiredOn, Turn::Opponent), true,
            "isPlayersTurn:False step:8 time:1"},
        {"the blitz opponent resigned", BlitzAt("b-1", Status::Open, 1),
            BlitzAt("b-1", Status::Quit, 5, 7, P::QuitOn), true, ""},
        {"a casual resignation", Casual(), Casual({.Updated = At(5), .Status = Status::Quit}), true, ""},
        {"a casual match that ran out", Casual(), Casual({.Updated = At(5), .Status = Status::TimeExpired}),
            true, ""},
        {"a casual match played out", Casual(), Casual({.Updated = At(5), .Status = Status::Ended}), false,
            ""},
        {"a blitz match played out", BlitzAt("b-1", Status::Open, 1),
            BlitzAt("b-1", Status::Ended, 5, 9, P::Won), false, ""},
    };
    for (const auto& row : rows) {
        QuitFixture f(row.Active);
        f.Update(row.Ended);
        // Makes sure the match really ended, so that silence in the played-out rows is the
        // handler's choice.
        ASSERT_TRUE(dynamic_cast<const MatchBloc::EndedMatch*>(f.MatchBloc.CurrentState().get())) << row.Name;
        EXPECT_EQ(f.Posted(), row.Announced ? HUDThenEnd : std::vector<NotificationType> {}) << row.Name;
        if (row.Warning.empty()) {
            EXPECT_TRUE(f.Remote.Records.empty()) << row.Name;
            EXPECT_TRUE(f.Host.Sent.empty()) << row.Name;
        } else {
            // Fatal on a mismatch, because the lines below index the first record.
            ASSERT_EQ(f.Remote.Records.size(), 1u) << row.Name;
            EXPECT_EQ(f.Remote.Records[0].Origin, "QuitOrExpiredHandler");
            EXPECT_EQ(f.Remote.Records[0].Type, "Blitz timeout");
            EXPECT_EQ(f.Remote.Records[0].Detail, row.Warning) << row.Name;
            EXPECT_EQ(f.Host.Sent, std::vector<std::string> {HostJson(GameUI, "BLITZ_TIMEOUT", "{}")})
                << row.Name;
        }
    }
}

// A later copy of the ended match, step 8 instead of 7, must not repeat the announcement.
TEST(QuitOrExpiredHandler, TriggersAgainOnlyAfterTheTableWasCleared)
{
    QuitFixture f(BlitzAt("b-1", Status::Open, 1));
    f.Update(BlitzAt("b-1", Status::TimeExpired, 5, 7, PlayerInMatchStatus::TimeExpired));
    f.Update(BlitzAt("b-1", Status::TimeExpired, 9, 8, PlayerInMatchStatus::TimeExpired)); // a later copy
    EXPECT_EQ(f.Posted(), HUDThenEnd);
    EXPECT_EQ(f.Host.Keys(), std::vector<std::string> {"BLITZ_TIMEOUT"});

    // "b-2" is already expired when it loads and still counts, so the handler does not need to
    // have seen it open. Four posts are two pairs of HUD and end.
    f.Replace(BlitzAt("b-2", Status::TimeExpired, 5, 3, PlayerInMatchStatus::TimeExpired));
    EXPECT_EQ(f.Posted().size(), 4u);
    EXPECT_EQ(f.Host.Keys(), (std::vector<std::string> {"BLITZ_TIMEOUT", "BLITZ_TIMEOUT"}));
}

// ---- Waiting for the opponent ---------------------------------------------------------------------

namespace {

/// The tracker over a blitz match that waits for its opponent; the loader and the blitz timer are set
/// by the test.
struct WaitingFixture : TrackerFixture {
    // Quits runs beside the tracker, so both see a match expire. Their record types differ, which
    // lets the tests tell which of the two reported it.
    explicit WaitingFixture(
        MatchRef match = BlitzAt("b-1", Status::Loading, 1, 0, PlayerInMatchStatus::Loading))
        : TrackerFixture(std::move(match))
    {
        Quits.Start();
        Tracker.Start();
    }

    void Loaded() { Loader.EmitState(std::make_shared<MatchLoaderBloc::Loaded>()); }
    /// The server's deadline for the opponent, this long from now on its clock.
    void Deadline(Seconds fromNow)
    {
        // Built on the tracker's own server clock, so the remaining time is exactly the given
        // span. Seconds carries fractions, hence the explicit cast to the clock's unit.
        Timer.EmitState(std::make_shared<TurnTimerBloc::LoadingTimer>(
            ServerClock.Time() + std::chrono::duration_cast<UtcTime::duration>(fromNow)));
    }
    std::string Shown() const { return Countdown.Text(); }
    int HUDPosts() const { return Notes.Count(NotificationType::GameHUDShouldShow); }

    Node& ViewNode = Root.CreateChild("Waiting");
    Label& Countdown = ViewNode.CreateChild("Countdown").AddComponent<Label>();
    Animator& ViewAnimator =
        ViewNode.AddComponent<Animator>(BoolOnly(WaitingForOpponentView::IsVisibleKey()));
    WaitingForOpponentView& View = ViewNode.AddComponent<WaitingForOpponentView>(
        ViewAnimator, MultipleText({WeakRef<Label>(Countdown)}));
    // Both mocks start idle, so the tracker has no loaded match and no deadline until a test emits
    // a state.
    MockBloc<MatchLoaderBlocState, MatchLoaderBlocEvent> Loader {
        std::make_shared<MatchLoaderBloc::NotLoaded>()};
    MockBloc<TurnTimerBlocState, TurnTimerBlocEvent> Timer {std::make_shared<TurnTimerBloc::TimerInactive>()};
    ServerTime ServerClock {Loop.Loop};
    QuitOrExpiredHandler Quits {MatchBloc, Host.Screens};
    // Declared last, after the view, timer, clock and loader it is given, and so destroyed before
    // them.
    WaitingForOpponentTracker Tracker {View, GameTurnBloc, Timer, ServerClock, MatchBloc, Loader};
};

} // namespace

TEST(WaitingForOpponentTracker, CountsDownAndShowsAfterTwoSecondsOfWaiting)
{
    WaitingFixture f;
    f.Loaded();
    EXPECT_EQ(f.HUDPosts(), 1);
    f.Deadline(30.5s);
    EXPECT_EQ(f.Shown(), "30");
    EXPECT_FALSE(f.View.IsVisible());
    // The extra 0.05 seconds carries the check just past the tick: 30.5 less 1 is 29.5, and the
    // fraction is dropped to show 29.
    f.Loop.RunFor(1.05s);
    EXPECT_EQ(f.Shown(), "29");
    EXPECT_FALSE(f.View.IsVisible());
    // 2.05 seconds have now passed, just over the two-second delay before the view appears.
    f.Loop.RunFor(1s);
    EXPECT_TRUE(f.View.IsVisible());
    EXPECT_EQ(f.Shown(), "28");

    // A new deadline is read at the next tick; a second countdown would jump two a second.
    f.Deadline(10.3s);
    EXPECT_EQ(f.Shown(), "28");
    // The deadline of 10.3 was set 0.05 after a tick, so the next one finds about 9.35 left and
    // shows 9, and the one after shows 8.
    f.Loop.RunFor(1s);
    EXPECT_EQ(f.Shown(), "9");
    f.Loop.RunFor(1s);
    EXPECT_EQ(f.Shown(), "8");

    // The opponent joins: the view goes and the countdown stops.
    f.Update(BlitzAt("b-1", Status::Open, 5, 0));
    EXPECT_FALSE(f.View.IsVisible());
    f.Loop.RunFor(3s);
    EXPECT_EQ(f.Shown(), "8");
    EXPECT_EQ(f.Tracker.CurrentStep(), WaitingForOpponentTracker::Step::TurnLoaded);
}

// Remaining time below zero is shown as 0. The "-" is a marker that any further tick would
// overwrite; the view still appears after its delay.
TEST(WaitingForOpponentTracker, ADeadlineInThePastShowsZeroWithoutCounting)
{
    WaitingFixture f;
    f.Loaded();
    f.Deadline(-4s);
    EXPECT_EQ(f.Shown(), "0");
    f.Countdown.SetText("-");
    f.Loop.RunFor(3s);
    EXPECT_EQ(f.Shown(), "-");
    EXPECT_TRUE(f.View.IsVisible());
}

// Each ending arrives from a different bloc: match, turn or loader. After 1.5 seconds one tick has
// turned 30 into 29 and the view is still half a second away. Three more seconds would show the
// view and count to 26 if either timer had survived.
TEST(WaitingForOpponentTracker, AWaitThatEndsEarlyNeverShowsTheView)
{
    const struct {
        const char* Name;
        std::function<void(WaitingFixture&)> End;
    } rows[] = {
        {"the opponent joins", [](WaitingFixture& f) { f.Update(BlitzAt("b-1", Status::Open, 5, 0)); }},
        {"the first turn arrives",
            [](WaitingFixture& f) { f.LoadTurn(TurnOf("b-1", {StateAt(1, "b-1", false)})); }},
        {"the player leaves", [](WaitingFixture& f) {
             f.Loader.EmitState(std::make_shared<MatchLoaderBloc::Switching>("m-9"));
         }}};
    for (const auto& row : rows) {
        WaitingFixture f;
        f.Loaded();
        f.Deadline(30s);
        f.Loop.RunFor(1.5s);
        row.End(f);
        f.Loop.RunFor(3s);
        EXPECT_FALSE(f.View.IsVisible()) << row.Name;
        EXPECT_EQ(f.Shown(), "29") << row.Name << ": the countdown stopped";
    }
}

// The turn is loaded before the loader reports, so the tracker goes straight to TurnLoaded and the
// label is never written.
TEST(WaitingForOpponentTracker, AMatchAlreadyUnderWayNeverShowsTheView)
{
    WaitingFixture f;
    f.LoadTurn(TurnOf("b-1", {StateAt(4, "b-1", true)}));
    f.Loaded();
    f.Deadline(30s);
    f.Loop.RunFor(3s);
    EXPECT_FALSE(f.View.IsVisible());
    EXPECT_EQ(f.Shown(), "");
    EXPECT_EQ(f.Tracker.CurrentStep(), WaitingForOpponentTracker::Step::TurnLoaded);

    // Running out of time in the game is not a wait that ran out.
    f.Update(BlitzAt("b-1", Status::TimeExpired, 5, 4, PlayerInMatchStatus::TimeExpired));
    // The only record is the one from Quits; the tracker must not add its own about a missing
    // opponent.
    EXPECT_EQ(f.Remote.Types(), std::vector<std::string> {"Blitz timeout"});
}

// The time runs out while the tracker is still waiting. One record without detail is expected, and
// Quits adds no "Blitz timeout" to it.
TEST(WaitingForOpponentTracker, AWaitThatRunsOutIsReportedAndHidden)
{
    WaitingFixture f;
    f.Loaded();
    f.Deadline(3s);
    f.Loop.RunFor(2.5s);
    ASSERT_TRUE(f.View.IsVisible());
    f.Update(BlitzAt("b-1", Status::TimeExpired, 5, 0, PlayerInMatchStatus::Loading));
    EXPECT_FALSE(f.View.IsVisible());
    EXPECT_EQ(f.Remote.Types(), std::vector<std::string> {"Blitz timed out with no opponent"});
    EXPECT_EQ(f.Remote.Records[0].Detail, "");
}

TEST(WaitingForOpponentTracker, LeavingTheMatchHidesTheViewAtOnce)
{
    WaitingFixture f;
    // Taken before loading, to prove that waiting adds no listener that outlasts it, whether it
    // ends by leaving or by Dispose.
    const auto listeners = NotificationCenter::Instance().ListenerCount(NotificationType::GameQuitOrExpired);
    f.Loaded();
    f.Deadline(30s);
    f.Loop.RunFor(2.5s);
    ASSERT_TRUE(f.View.IsVisible());
    f.Loader.EmitState(std::make_shared<MatchLoaderBloc::Switching>("m-9"));
    EXPECT_FALSE(f.View.IsVisible());
    EXPECT_EQ(NotificationCenter::Instance().ListenerCount(NotificationType::GameQuitOrExpired), listeners);
    EXPECT_EQ(f.Tracker.CurrentStep(), WaitingForOpponentTracker::Step::MatchNotLoaded);

    // The same match loaded again waits again.
    f.Loaded();
    f.Loop.RunFor(2.5s);
    EXPECT_TRUE(f.View.IsVisible());
    EXPECT_EQ(f.HUDPosts(), 2);
    f.Tracker.Dispose();
    EXPECT_FALSE(f.View.IsVisible());
    EXPECT_EQ(NotificationCenter::Instance().ListenerCount(NotificationType::GameQuitOrExpired), listeners);
}

TEST(WaitingForOpponentTracker, IgnoresMatchesThatDoNotWait)
{
    const struct {
        const char* Name;
        MatchRef Match;
    } rows[] = {
        {"casual", Casual()},
        {"blitz already over", BlitzAt("b-1", Status::TimeExpired, 1, 0, PlayerInMatchStatus::Loading)},
    };
    for (const auto& row : rows) {
        WaitingFixture f(row.Match);
        // Drops whatever was posted during set-up, so the empty list below speaks only for what
        // follows loading.
        f.Notes.Posts.clear();
        f.Loaded();
        f.Deadline(30s);
        f.Loop.RunFor(3s);
        EXPECT_FALSE(f.View.IsVisible()) << row.Name;
        EXPECT_EQ(f.Shown(), "") << row.Name;
        EXPECT_TRUE(f.Notes.Posts.empty()) << row.Name;
        EXPECT_EQ(f.Tracker.CurrentStep(), WaitingForOpponentTracker::Step::MatchNotLoaded) << row.Name;
    }
}
