/*
 * Tests the controller that stands between the rules engine and the turn record. Local plays go
 * from the engine through notifications into the record, while a turn loaded into the bloc goes
 * the other way and is replayed as notifications. Most tests load a turn, start the controller,
 * let the quiet period pass and then compare the record, the game data and what a spy heard. The
 * spy's place in that order matters: made before the start it hears the deal too, made later it
 * hears just the step under test.
 */
#include "Flow/Controller/GameController.h"
#include "FlowFixture.h"
#include "Game/GameDataHelper.h"
#include "Game/Serialization/GameEventType.h"
#include "Game/Serialization/GameTurnExtensions.h"

#include <chrono>
#include <gtest/gtest.h>

namespace Kavelo::Testing {
namespace {

using namespace std::chrono_literals;
using N = NotificationType;

// Adds the controller to the shared fixture. As a member of the derived part it is destroyed
// before the game and the blocs that it refers to.
struct ControllerFixture : FlowFixture {
    explicit ControllerFixture(MatchRef match, uint64_t seed = 1) : FlowFixture(std::move(match), seed) { }

    // Builds the controller with the match's own id and starts it. Load the turn first, as the
    // tests do; the deal or replay comes with Settle, not from this call.
    GameController& Start()
    {
        Controller = std::make_unique<GameController>(*Game, GameTurnBloc, CurrentMatch, Interstitials,
            PublishStatusBloc, Reloader, &Trail, Match->Uuid());
        Controller->StartGame();
        return *Controller;
    }
    /// Past the controller's quiet period on the turn record.
    void Settle() { Loop.RunFor(0.2s); }

    std::unique_ptr<GameController> Controller;
};

/// The first seed whose deal of a casual match lets the local player open and play again on the
/// next turn, so that a whole exchange of turns needs no pass.
uint64_t SeedWhereLocalPlayerOpens()
{
    // Each seed gets a fresh fixture, and the engine is driven without a controller, so the probe
    // records nothing. Seeds 1 to 199 are tried.
    for (uint64_t seed = 1; seed < 200; ++seed) {
        FlowFixture probe(Casual(), seed);
        probe.Game->NewGame();
        auto& data = probe.Game->GameData;
        // The opponent opens with this seed, so there is no local first play to try.
        if (!data.IsGoodGuysTurn)
            continue;
        probe.Game->PlayOnBranchSide(GameData::HighestBoneForPlayer(data.GoodGuy), BranchSide::Spinner);
        // The play must have passed the turn on and left the local player a bone that fits. A seed
        // that fails either condition is dropped, as its exchange could need a pass.
        if (!data.IsGoodGuysTurn && probe.Game->PlayerCanPlay(data.GoodGuy))
            return seed;
    }
    // Marks the calling test as failed but still returns a usable seed, so the caller runs on
    // instead of looping or throwing.
    ADD_FAILURE() << "no opening seed";
    return 1;
}

// Follows one local turn from the deal to its close, then feeds the closed turn back in to show
// that a known record has no effect.
TEST(GameController, DealsAnEmptyTurnAndRecordsTheLocalPlayInOrder)
{
    ControllerFixture f(Casual(), SeedWhereLocalPlayerOpens());
    f.LoadTurn();
    NotificationSpy spy; // listens before the controller, like the animation triggers
    f.Start();
    EXPECT_EQ(f.Game->GameData.Step, 0) << "the deal waits for the quiet period";
    f.Settle();

    ASSERT_TRUE(f.TurnStateAs<GameTurnBloc::OpenTurn>());
    ASSERT_TRUE(f.Game->GameData.IsGoodGuysTurn);
    EXPECT_TRUE(f.Trail.Contains("GC: NewGame, Dealing"));
    // Kept as the expected start of the record, since the play's keys are appended after the
    // deal's.
    const auto dealKeys = f.RecordedKeys();
    ASSERT_FALSE(dealKeys.empty());
    EXPECT_EQ(dealKeys.front(), GameEventType::HandDealt);

    // A play is recorded before PlayOnBranchSide returns, with the keys of what the engine posted.
    const size_t before = spy.Posts.size();
    // The highest bone on the spinner side is the same play that the seed search tried, so it is
    // known to be allowed here.
    f.Game->PlayOnBranchSide(GameData::HighestBoneForPlayer(f.Game->GameData.GoodGuy), BranchSide::Spinner);
    // The expected record is the deal's keys plus the key of each later post that the controller
    // records. The spy hears other kinds too, so these are filtered out by the controller's own
    // list.
    std::vector<std::string> postedKeys = dealKeys;
    for (size_t i = before; i < spy.Posts.size(); ++i)
        if (std::ranges::count(GameController::RecordedNotifications, spy.Posts[i].Type))
            postedKeys.push_back(GameEventType::KeyFromNotification(spy.Posts[i].Type));
    EXPECT_EQ(f.RecordedKeys(), postedKeys);
    // The index dealKeys.size() is the first key after the deal: with 3 deal keys it is entry 3,
    // the fourth.
    EXPECT_EQ(postedKeys[dealKeys.size()], GameEventType::GoodGuyPlayedBone);
    EXPECT_EQ(postedKeys.back(), GameEventType::NewTurn);
    auto closed = f.TurnStateAs<GameTurnBloc::ClosedTurn>();
    ASSERT_TRUE(closed) << "the new turn closes the local one";
    // The record must have caught up with the engine; on failure the message lists each event with
    // its step.
    EXPECT_EQ(GameTurnExtensions::LatestStep(*closed->GameTurn), f.Game->GameData.Step) << [&] {
        std::string keys;
        for (const auto& e : closed->GameTurn->GameEvents())
            keys += e.EventKey() + ":" + std::to_string(e.GameData().Step) + " ";
        return keys;
    }();
    for (const auto& gameEvent : closed->GameTurn->GameEvents())
        EXPECT_EQ(gameEvent.MatchUuid(), f.Match->Uuid());

    // The record coming back through the quiet period, and the server's echo of it, change nothing.
    const auto stateBefore = f.GameTurnBloc.CurrentState();
    const auto gameBefore = f.Game->GameData;
    const size_t postsBefore = spy.TypesBesideBoneyard().size();
    f.GameTurnBloc.PushEvent(
        std::make_shared<GameTurnBloc::LoadTurnForCurrentMatch>(f.Match->Uuid(), closed->GameTurn));
    f.Settle();
    EXPECT_EQ(f.GameTurnBloc.CurrentState(), stateBefore);
    EXPECT_EQ(f.Game->GameData, gameBefore);
    EXPECT_EQ(spy.TypesBesideBoneyard().size(), postsBefore)
        << "nothing is replayed, not even the final layout";
    EXPECT_EQ(f.Reloader.Prompts, 0);
}

// Builds a server turn by hand on top of a real local one, and checks that the controller plays it
// out, adopts its last state and then goes back to recording.
TEST(GameController, ReplaysTheOpponentsTurnWithoutRecordingItAgain)
{
    ControllerFixture f(Casual(), SeedWhereLocalPlayerOpens());
    f.LoadTurn();
    NotificationSpy spy;
    f.Start();
    f.Settle();
    f.Game->PlayOnBranchSide(GameData::HighestBoneForPlayer(f.Game->GameData.GoodGuy), BranchSide::Spinner);
    f.Settle();
    const auto closed = f.TurnStateAs<GameTurnBloc::ClosedTurn>();
    ASSERT_TRUE(closed);

    // The opponent's turn two steps ahead, as the server sends it: the layout it started from, its
    // play and the turn passing back.
    const GameData start = f.Game->GameData;
    // The events carry consecutive steps: if the game stands at step 7, they are 7 for the layout,
    // 8 for the play and 9 for the turn passing back.
    GameData played = GameDataHelper::Copy(start);
    played.Step = start.Step + 1;
    GameData handedBack = GameDataHelper::Copy(start);
    handedBack.Step = start.Step + 2;
    handedBack.IsGoodGuysTurn = true;
    const std::string uuid = f.Match->Uuid();
    const auto serverTurn = std::make_shared<const GameTurn>(true,
        std::vector<GameEvent> {GameEvent(std::string(GameEventType::LayoutGame), start, uuid),
            GameEvent(std::string(GameEventType::BadGuyPlayedBone), played, uuid),
            GameEvent(std::string(GameEventType::NewTurn), handedBack, uuid)});

    // Drops the posts of the local turn, so that the list below holds the replay alone.
    spy.Posts.clear();
    f.GameTurnBloc.PushEvent(std::make_shared<GameTurnBloc::LoadTurnForCurrentMatch>(uuid, serverTurn));
    f.Settle();

    // The server's first event has the step that the game already stands at, so it is not
    // replayed. The LayoutGame at the end is the final layout, which carries the last step.
    EXPECT_EQ(spy.TypesBesideBoneyard(), (std::vector<N> {N::BadGuyPlayedBone, N::NewTurn, N::LayoutGame}));
    EXPECT_EQ(spy.Posts.back().Data->Step, handedBack.Step);
    EXPECT_EQ(f.Game->GameData.Step, handedBack.Step);
    EXPECT_TRUE(f.Game->GameData.IsGoodGuysTurn);
    auto open = f.TurnStateAs<GameTurnBloc::OpenTurn>();
    ASSERT_TRUE(open);
    // The same object, not just an equal one: recording a replayed event would have put another
    // turn in its place.
    EXPECT_EQ(open->GameTurn, serverTurn) << "the replayed events were not recorded again";
    EXPECT_TRUE(f.Controller->IsObserving());
    EXPECT_TRUE(f.Trail.Contains(fmt::format("GC: Replay {} true", start.Step)));

    // Listening again: the next local event is recorded after the server's.
    NotificationCenter::Instance().PostNotification(N::GoodGuyPassed, [&] {
        GameData passed = GameDataHelper::Copy(f.Game->GameData);
        passed.Step += 1;
        return passed;
    }());
    EXPECT_EQ(f.RecordedKeys().back(), GameEventType::GoodGuyPassed);
}

// Each case runs a fresh fixture with no turn loaded, and the trail line tells why the controller
// dealt or did not.
TEST(GameController, DealsOnlyWhenTheLocalSideDealsAnOpenMatch)
{
    using Turn = MultiplayerMatch::WhoseTurn;
    const struct {
        MatchRef Match;
        bool Deals;
        const char* Line;
    } cases[] = {
        {Computer(), true, "GC: NewGame, Dealing"},
        {Casual({.Turn = Turn::LocalPlayer}), true, "GC: NewGame, Dealing"},
        {Casual({.Turn = Turn::Opponent}), false, "GC: NewGame, Not Dealing, Opponent"},
        // A match that ended before its first deal gets no game.
        {Casual({.Status = MultiplayerMatchStatus::Ended, .Turn = Turn::LocalPlayer}), false,
            "GC: NewGame, Not Dealing, MatchOver"},
        {Casual({.Status = MultiplayerMatchStatus::Declined, .Turn = Turn::Nobody}), false,
            "GC: NewGame, Not Dealing, MatchOver"},
        {Computer("ai-over", 9, 500, 20), false, "GC: NewGame, Not Dealing, MatchOver"},
    };
    for (const auto& c : cases) {
        ControllerFixture f(c.Match);
        f.LoadTurn();
        f.Start();
        f.Settle();
        const auto label = c.Match->Uuid() + " " + c.Line;
        EXPECT_TRUE(f.Trail.Contains(c.Line)) << label;
        // A deal moves the step above 0 and takes the turn out of EmptyTurn; without one, both
        // stay as they were.
        EXPECT_EQ(f.Game->GameData.Step > 0, c.Deals) << label;
        EXPECT_EQ(f.TurnStateAs<GameTurnBloc::EmptyTurn>() == nullptr, c.Deals) << label;
        EXPECT_EQ(f.Reloader.Prompts, 0) << label;
    }
}

// The counterpart of a normal NewTurn, which closes the local turn: with IsAutoPlaying set the
// event is still recorded, but the turn stays open.
TEST(GameController, AutoPlayedNewTurnIsRecordedButDoesNotCloseTheTurn)
{
    ControllerFixture f(Casual());
    GameData first = StateAt(1, f.Match->Uuid());
    f.LoadTurn(Option<GameTurnRef>(TurnOf(f.Match->Uuid(), {first})));
    f.Start(); // listening at once; the turn handler waits for the quiet period
    GameData autoTurn = GameDataHelper::Copy(f.Game->GameData);
    // One past the loaded record, whose single event has step 1.
    autoTurn.Step = 2;
    autoTurn.IsAutoPlaying = true;
    NotificationCenter::Instance().PostNotification(N::NewTurn, autoTurn);
    EXPECT_TRUE(f.TurnStateAs<GameTurnBloc::OpenTurn>());
    EXPECT_EQ(f.RecordedKeys().back(), GameEventType::NewTurn);
}

// Gives the controller another match id than the loaded turn has, and expects a report and one
// prompt instead of a replay.
TEST(GameController, ReportsATurnItCannotTrustAndPromptsAReload)
{
    ControllerFixture f(Casual());
    f.Game->GameData.MatchUuid = "m-1";
    f.LoadTurn(Option<GameTurnRef>(TurnOf("m-1", {StateAt(3, "m-1")})));
    // Built by hand because Start would pass the fixture's match id, and the mismatch is what this
    // test needs.
    f.Controller = std::make_unique<GameController>(*f.Game, f.GameTurnBloc, f.CurrentMatch, f.Interstitials,
        f.PublishStatusBloc, f.Reloader, &f.Trail, "m-other");
    f.Controller->StartGame();
    f.Settle();
    ASSERT_EQ(f.Reloader.Prompts, 1);
    const auto& record = f.Remote.Records.back();
    EXPECT_NE(record.Type.find("Bad Match Uuid"), std::string::npos) << record.Type;
    EXPECT_EQ(record.Detail, "current:m-other incoming:m-1");
    // The turn was at step 3, so a step still at 0 shows that it was refused before it touched the
    // game.
    EXPECT_EQ(f.Game->GameData.Step, 0) << "the local game is left as it was";
}

// A reveal needs both halves of a publish seen by the started controller: the pending state and
// then its completion.
TEST(GameController, RevealsADrawOnceItsPublishIsConfirmed)
{
    using PS = PublishStatusBloc;
    const auto boom = std::make_exception_ptr(InvalidOperationException("boom"));
    const struct {
        const char* Name;
        // Pushed before the controller exists, so it can find just the resulting state and not the
        // change that led there.
        std::vector<std::shared_ptr<const PS::Event>> BeforeStart;
        std::vector<std::shared_ptr<const PS::Event>> AfterStart;
        // Traced for step 3: started then completed gives 1 reveal; both before the start give 0;
        // a failure in between gives 1 reveal and 1 error log, as the completion still counts.
        int Reveals;
        int ErrorLogs;
    } cases[] = {
        {"pending then published", {},
            {std::make_shared<PS::PublishStarted>(3), std::make_shared<PS::PublishCompleted>(3)}, 1, 0},
        {"published without a pending seen",
            {std::make_shared<PS::PublishStarted>(3), std::make_shared<PS::PublishCompleted>(3)}, {}, 0, 0},
        {"an error in between", {},
            {std::make_shared<PS::PublishStarted>(3), std::make_shared<PS::PublishFailed>(3, boom),
                std::make_shared<PS::PublishCompleted>(3)},
            1, 1},
    };
    for (const auto& c : cases) {
        ControllerFixture f(Casual());
        f.LoadTurn();
        for (const auto& event : c.BeforeStart)
            f.PublishStatusBloc.PushEvent(event);
        // Made after the early events and before the start, so that a reveal caused by starting
        // would be counted as well.
        NotificationSpy spy;
        f.Start();
        for (const auto& event : c.AfterStart)
            f.PublishStatusBloc.PushEvent(event);
        EXPECT_EQ(spy.Count(N::GoodGuyDrewFromBoneyardAndAPIApproved), c.Reveals) << c.Name;
        const auto types = f.Remote.Types();
        EXPECT_EQ(std::ranges::count(types, "MatchPublishStateError"), c.ErrorLogs) << c.Name;
    }
}

// Step 0 means nothing has been dealt, so a new screen size has nothing to lay out; with step 4 it
// leads to one LayoutGame.
TEST(GameController, RelaysScreenChangesOnlyOnceThereIsATable)
{
    for (int step : {0, 4}) {
        // The opponent's turn keeps the controller from dealing, so the step stays at 0 until the
        // test sets it.
        ControllerFixture f(Casual({.Turn = MultiplayerMatch::WhoseTurn::Opponent}));
        f.LoadTurn();
        f.Start();
        f.Settle();
        f.Game->GameData.Step = step;
        NotificationSpy spy;
        NotificationCenter::Instance().PostNotification(N::ScreenSizeChanged);
        EXPECT_EQ(spy.Count(N::LayoutGame), step == 0 ? 0 : 1) << step;
    }
}

// The order is checked as well as the kinds: the table is cleared first and the HUD hidden second.
// Disposing must then take the controller off the shared centre, or it would go on hearing later
// games.
TEST(GameController, ClearingPostsClearGameThenHidesTheHUD)
{
    ControllerFixture f(Casual());
    f.LoadTurn();
    f.Start();
    NotificationSpy spy;
    f.Controller->ClearGame();
    EXPECT_EQ(spy.Types(), (std::vector<N> {N::ClearGame, N::GameHUDShouldHide}));
    f.Controller->Dispose();
    EXPECT_FALSE(f.Controller->IsObserving());
    // The spy is still alive and listens to NewTurn, so a count of 1 leaves no room for the
    // controller.
    EXPECT_EQ(NotificationCenter::Instance().ListenerCount(N::NewTurn), 1u) << "only the spy is left";
    EXPECT_TRUE(f.Trail.Contains("LIFECYCLE: GameController Dispose"));
}

} // namespace
} // namespace Kavelo::Testing
