/*
 * Plays the host and the server to the receiving side of a multiplayer game and checks what it
 * fetches, accepts and reports back. Show and Push set the server's copy and bring a match in;
 * MatchReceiver polls, refetches and passes copies to the updater, while the confirmer, the status
 * messenger and the acknowledger answer changes with messages of their own. Outgoing messages
 * collect in Host, warnings in Remote and the diagnostic lines in Trail. Time moves on only
 * through Test.RunFor, so the checks can sit just before and just after a deadline.
 */
#include "Flow/Receiving/MatchEndAcknowledger.h"
#include "Flow/Receiving/MatchReceiver.h"
#include "Flow/Receiving/MatchStatusMessenger.h"
#include "Flow/Receiving/RealtimeMatchConfirmer.h"
#include "Match/BlocFixtures.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Match/Conversion/MatchConversion.h"
#include "Match/Loading/MatchUpdater.h"
#include "Match/Repositories/MatchRepository.h"
#include "Match/Screens/GameUIRepository.h"
#include "Match/Simulated/TestUtility.h"
#include "Match/Wire/WireDateTime.h"
#include "Messaging/Lifecycle/GameFocusListener.h"
#include "Messaging/Lifecycle/LifecycleListener.h"
#include "Messaging/LocalUser.h"
#include "Messaging/Network/ServerTime.h"
#include "Models/MatchExtensions.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Services/Blitz/TurnTimerBloc.h"
#include "Support/Fakes.h"
#include "UI/Modals/GameOverModal.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using Turn = MultiplayerMatch::WhoseTurn;
using Status = MultiplayerMatchStatus;

/// The diagnostic trail, kept line by line.
struct RecordingTrail final : IAppStateLogger {
    // The view is copied into a string of its own, since the text behind it may be gone by the
    // time a test looks.
    void Log(std::string_view line) override { Lines.emplace_back(line); }
    bool Has(const std::string& line) const
    {
        // The whole line has to match, including the step in brackets, so a line for another step
        // or another match does not count.
        return std::find(Lines.begin(), Lines.end(), line) != Lines.end();
    }
    std::vector<std::string> Lines;
};

/// A casual match of the local player against an opponent of the given name.
std::shared_ptr<const CasualMatch> CasualAgainst(const std::string& opponentName, int step, Turn turn)
{
    // The update time grows with the step, so a copy with a higher step is also the later one. The
    // opponent's uuid stays the same whatever the name, so a blank name is the one thing wrong
    // with such a copy.
    return std::make_shared<const CasualMatch>("m-1", Option<UtcTime>(At(step + 1)), Option<UtcTime>(At(0)),
        step, MatchVariant::Fives, MatchWinScoreLevel::Low, OpponentType::Random, Status::Open, false, 0,
        "c1", Nothing {}, PlayerCalled("me"),
        Option<PlayerRef>(
            std::make_shared<const Player>(std::make_shared<const User>("uuid-ada", opponentName),
                PlayerInMatchStatus::InProgress, "", 0, 1)),
        turn);
}

/// The server's record of a match; a blitz record carries its clock.
Data WireOf(const MultiplayerMatch& match)
{
    // The clock is added by hand for blitz: the expiry as a wire date and the turn length as whole
    // seconds, so the 30 s of TimedBlitz goes out as 30.
    auto data = MatchConversion::ToTopicMessageMatch(match, Nothing {}).ToData();
    if (const auto* blitz = dynamic_cast<const BlitzMatch*>(&match)) {
        data["expires"] = WireDateTime::Format(blitz->ExpireTime());
        data["timeout"] = static_cast<int>(blitz->TurnDuration().count());
    }
    return data;
}

/// The receiving side of the multiplayer game, wired as the game scene wires it, over the real bus and
/// the real match repository. The simulated host answers every "GET" with the server's copy after a
/// tenth of a second; everything the module sends is kept.
struct Receiving : ::testing::Test {
    Receiving()
    {
        // The reply carries the uuid that was asked for, but the record of whatever ServerCopy
        // holds. A test can thus make the server answer with the wrong match. ServerCopy is
        // dereferenced here, so it must be set before a "GET" goes out.
        Tmb.Bridge.AddRequestReplyResponder("CLIENT.MATCH", "GET", [this](const TopicMessage& request) {
            return TopicMessage("CLIENT.MATCH", "GET", 2, 0, "", "", request.MatchUuid(), false,
                std::make_shared<const Data>(WireOf(*ServerCopy)));
        });
        // The responder is in place before the four are started, so even a fetch made at once gets
        // its answer.
        Receiver.Start();
        Confirmer.Start();
        StatusMessenger.Start();
        Acknowledger.Start();
    }

    /// A blitz match whose turn runs out a minute from now, unless said otherwise.
    std::shared_ptr<const BlitzMatch> TimedBlitz(
        Status status, int step = 0, Turn turn = Turn::Opponent, std::chrono::seconds expiresIn = 60s) const
    {
        // The expiry counts from the server clock at the time of the call, so a negative expiresIn
        // makes a match whose turn has already run out.
        return std::make_shared<const BlitzMatch>("b-1", Option<UtcTime>(At(step + 1)),
            Option<UtcTime>(At(0)), step, MatchVariant::Draw, MatchWinScoreLevel::Blitz,
            OpponentType::Challenge, status, false, 0, "c2", Nothing {}, PlayerCalled("me"),
            Option<PlayerRef>(PlayerCalled("bo")), turn, Clock.Time() + expiresIn, Seconds(30));
    }

    /// The match is on the table, and the server holds the same copy.
    void Show(MultiplayerMatchRef match)
    {
        // Set before the load, because loading can send a "GET" within the same call, as it does
        // for a blitz match that has already expired.
        ServerCopy = match;
        Updater.LoadNewMatch(MultiplayerMatchTurn(match, Nothing {}));
    }
    /// The host pushes a copy, which the server also holds from now on.
    void Push(MultiplayerMatchRef match)
    {
        ServerCopy = match;
        // The message is handled before this call returns, so tests may check the held match right
        // after a push.
        Tmb.Bus.MockMessageReceived(std::make_shared<const TopicMessage>("CLIENT.MATCH", "DATA", 0, 0, "", "",
            match->Uuid(), false, std::make_shared<const Data>(WireOf(*match))));
    }
    int Sent(const std::string& key) const
    {
        // Counts everything since Host was last cleared and goes by the key alone, whatever the
        // topic.
        return static_cast<int>(std::count_if(
            Host.begin(), Host.end(), [&](const Json& message) { return message["key"] == key; }));
    }
    /// The plain form of the last message with this key, as the module hands it to the bridge (a
    /// request gets its id there).
    std::string LastSent(const std::string& key) const
    {
        // Searches from the newest message backwards. With no such message the result is an empty
        // string, so the comparison in the test fails instead of reading past the list.
        for (auto it = Host.rbegin(); it != Host.rend(); ++it)
            if ((*it)["key"] == key)
                return ToJsonText(*it);
        return "";
    }
    /// The warnings of one component; the match holders write their own about the sample copies.
    std::vector<std::string> WarningsFrom(const std::string& origin) const
    {
        std::vector<std::string> types;
        for (const auto& record : Remote.Records)
            if (record.Origin == origin)
                types.push_back(record.Type);
        return types;
    }
    int HeldStep() const { return MatchExtensions::GetStep(Matches.CurrentMatch()); }

    TestLoop Test;
    RemoteCapture Remote;
    // Declared above the bus, whose callback writes into it, so that it is built first and
    // destroyed last of the two.
    std::vector<Json> Host;
    MockTopicMessageBus Tmb {
        0.1f, [this](const TopicMessage& message) { Host.push_back(message.ToJsonObject()); }};
    // The repository, the loader, the receiver and the confirmer share this one trail, so its
    // lines stand in the order in which things happened across all four.
    RecordingTrail Trail;
    MatchRepository Repository {Tmb.Bus, Trail};
    // The player is listed in a wire record under this uuid, which is why removing that entry
    // makes a record that is not the player's.
    LocalUser User {std::make_shared<const Kavelo::User>(LocalUuid, "me")};
    MatchBloc Matches;
    GameTurnBloc Turns;
    ServerTime Clock {Test.Loop};
    TurnTimerBloc Timer {Matches, Turns, Clock};
    MatchUpdater Updater {Matches, Turns};
    MatchLoaderBloc Loader {User, Matches, Updater, Repository, Trail};
    CurrentMatch Current {User, Matches};
    GameUIRepository GameUI {Tmb.Bus};
    LifecycleListener Lifecycle;
    GameFocusListener Focus;
    MultiplayerMatchRef ServerCopy;
    // The four components under test come after all that they refer to, so they are built last and
    // destroyed first, while the blocs and the bus are still there.
    MatchReceiver Receiver {Repository, Matches, Timer, Updater, User, Lifecycle, Focus, Trail};
    RealtimeMatchConfirmer Confirmer {Trail, Repository, Matches};
    MatchStatusMessenger StatusMessenger {Matches, Loader, GameUI};
    MatchEndAcknowledger Acknowledger {Repository, Current};
};

TEST_F(Receiving, PollsEveryTwentySecondsWhileTheCasualOpponentIsToMoveAndStopsOnThePlayersTurn)
{
    Show(Casual({.Updated = At(1), .Turn = Turn::Opponent}));
    Test.RunFor(19.9s);
    EXPECT_EQ(Sent("GET"), 0);
    // The fetch falls due at 20 s and its answer comes a tenth later, so stopping at 20.2 s covers
    // both and lets the trail line below be checked.
    Test.RunFor(0.3s);
    EXPECT_EQ(Sent("GET"), 1);
    EXPECT_EQ(LastSent("GET"),
        R"({"topic":"CLIENT.MATCH","key":"GET","ver":2,"code":0,"data":{},"mid":"m-1",)"
        R"("requestid":"","replyid":""})");
    EXPECT_TRUE(Trail.Has("MATCH_UPDATE: Fetch Update (0) m-1"));

    // The opponent moved: the copy that the host pushes hands the turn to the player.
    Push(Casual({.Step = 1, .Updated = At(2), .Turn = Turn::LocalPlayer}));
    EXPECT_TRUE(Trail.Has("MATCH_UPDATE: Incoming Update (1) m-1"));
    EXPECT_EQ(HeldStep(), 1);
    EXPECT_FALSE(Receiver.IsPolling());
    // A loop left running would have fetched about three more times in this minute.
    Test.RunFor(60s);
    EXPECT_EQ(Sent("GET"), 1);
    EXPECT_TRUE(WarningsFrom("MatchReceiver").empty());
}

// The loop begun at 0 s fetches at about 20 s and 40 s. The pushes at 5 s and 10 s neither restart
// it nor add another: the count is still one at 39.8 s and two at 40.2 s.
TEST_F(Receiving, UpdatesWhileWaitingKeepTheOnePollingLoop)
{
    Show(Casual({.Updated = At(1), .Turn = Turn::Opponent}));
    Test.RunFor(5s);
    Push(Casual({.Step = 1, .Updated = At(2), .Turn = Turn::Opponent}));
    Test.RunFor(5s);
    Push(Casual({.Step = 2, .Updated = At(3), .Turn = Turn::Opponent}));
    ASSERT_EQ(HeldStep(), 2);

    // A second loop would have fetched 20 s after either update.
    Test.RunFor(10.2s);
    EXPECT_EQ(Sent("GET"), 1);
    Test.RunFor(19.6s);
    EXPECT_EQ(Sent("GET"), 1);
    Test.RunFor(0.4s);
    EXPECT_EQ(Sent("GET"), 2);
}

TEST_F(Receiving, AnExpiredBlitzTimerFetchesAtOnceThenEveryThreeSeconds)
{
    Show(TimedBlitz(Status::Open));
    ASSERT_TRUE(Receiver.IsPolling());
    Test.RunFor(4s);
    EXPECT_EQ(Sent("GET"), 0);

    // The timer state changes by hand at 4 s, although the match itself has most of its minute
    // left. The first fetch leaves within the call, and the next three are there by 7.2 s, 10.2 s
    // and 13.2 s.
    Timer.PushEvent(std::make_shared<TurnTimerBloc::ExpireTimer>());
    EXPECT_EQ(Sent("GET"), 1);
    Test.RunFor(3.2s);
    EXPECT_EQ(Sent("GET"), 2);
    // At 10 s the blitz loop wakes, sees that it has been replaced and ends without a fetch.
    Test.RunFor(3s);
    EXPECT_EQ(Sent("GET"), 3);
    Test.RunFor(3s);
    EXPECT_EQ(Sent("GET"), 4);
}

TEST_F(Receiving, AMatchThatStaysExpiredKeepsTheFastPace)
{
    // Every answer brings the same expired copy, and with it a new expired timer state.
    Show(TimedBlitz(Status::Open, 0, Turn::Opponent, -5s));
    ASSERT_TRUE(dynamic_cast<const TurnTimerBloc::TimerExpired*>(Timer.CurrentState().get()));
    EXPECT_EQ(Sent("GET"), 1);
    Test.RunFor(8.9s);
    EXPECT_EQ(Sent("GET"), 3);
}

TEST_F(Receiving, ABlitzMatchPollsEveryTenSecondsWhileItWaitsForItsOpponent)
{
    // The player has the first move, but the opponent has not arrived yet.
    Show(TimedBlitz(Status::Matching, 0, Turn::LocalPlayer));
    EXPECT_FALSE(Receiver.IsPolling());
    // Loading starts the loop although it is the player's turn, which in a casual match would stop
    // it. Matching, just above, does not start it.
    Push(TimedBlitz(Status::Loading, 1, Turn::LocalPlayer));
    Test.RunFor(9.9s);
    EXPECT_EQ(Sent("GET"), 0);
    Test.RunFor(0.3s);
    EXPECT_EQ(Sent("GET"), 1);
}

TEST_F(Receiving, AResumeAndAFocusGainWithinASecondRefetchOnce)
{
    Show(Casual({.Updated = At(1), .Turn = Turn::LocalPlayer}));
    // The server moves on without a push, so step 4 can reach the table only by a fetch. It being
    // the player's turn, no polling runs and each "GET" counted here is a refetch.
    ServerCopy = Casual({.Step = 4, .Updated = At(5), .Turn = Turn::LocalPlayer});
    Lifecycle.OnPlatformClientAppResumed();
    Test.RunFor(0.5s);
    // The focus comes half a second after the resume and is taken together with it: one fetch for
    // the pair.
    Focus.OnGameFocused();
    Test.RunFor(3s);
    EXPECT_EQ(Sent("GET"), 1);
    EXPECT_EQ(HeldStep(), 4);

    // Losing focus fetches nothing; the next gain does once more.
    Focus.OnGameUnfocused();
    Focus.OnGameFocused();
    Test.RunFor(3s);
    EXPECT_EQ(Sent("GET"), 2);
    EXPECT_TRUE(WarningsFrom("MatchReceiver").empty());
}

TEST_F(Receiving, ARefetchWithAComputerMatchFetchesNothing)
{
    // Loaded through the updater, because Show takes multiplayer matches. ServerCopy stays null
    // meanwhile, so the responder must not be reached.
    Updater.LoadNewMatch(AIMatchTurn(Computer(), Nothing {}));
    Lifecycle.OnPlatformClientAppResumed();
    Test.RunFor(3s);
    EXPECT_EQ(Sent("GET"), 0);
    // The refetch has ended, so a later one may run.
    Updater.ClearMatch();
    Show(Casual({.Updated = At(1), .Turn = Turn::LocalPlayer}));
    Test.RunFor(2s);
    Focus.OnGameFocused();
    Test.RunFor(2s);
    EXPECT_EQ(Sent("GET"), 1);
}

TEST_F(Receiving, PushedCopiesReachTheUpdaterOnlyForTheHeldMatch)
{
    Push(Casual({.Step = 1, .Updated = At(2)}));
    EXPECT_TRUE(Trail.Lines.empty()) << "no match is held";

    Show(Casual({.Step = 5, .Updated = At(6), .Turn = Turn::LocalPlayer}));
    // Neither the higher step nor the later time helps a copy with another uuid; it is dropped
    // before the trail line is written.
    Push(Casual({.Uuid = "m-2", .Step = 9, .Updated = At(9)}));
    EXPECT_FALSE(Trail.Has("MATCH_UPDATE: Incoming Update (9) m-2"));

    // An older copy of the held match goes to the updater, whose holder refuses it.
    Push(Casual({.Step = 3, .Updated = At(7), .Turn = Turn::Opponent}));
    EXPECT_TRUE(Trail.Has("MATCH_UPDATE: Incoming Update (3) m-1"));
    EXPECT_EQ(HeldStep(), 5);
    EXPECT_FALSE(Receiver.IsPolling());
}

TEST_F(Receiving, ARecordPushedWithTheUuidOfTheComputerMatchOnTheTableIsNotForIt)
{
    const auto computer = Computer("ai-1", 3);
    Updater.LoadNewMatch(AIMatchTurn(computer, Nothing {}));
    const MatchRef held = Matches.CurrentMatch().GetOrElse(nullptr);
    // Built by hand because Push takes multiplayer matches; the conversion of a computer match
    // also needs the player's uuid.
    Tmb.Bus.MockMessageReceived(
        std::make_shared<const TopicMessage>("CLIENT.MATCH", "DATA", 0, 0, "", "", computer->Uuid(), false,
            std::make_shared<const Data>(
                MatchConversion::ToTopicMessageMatch(*computer, Nothing {}, LocalUuid).ToData())));
    Test.RunFor(1s);
    // The text after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Test.Console.Errors.empty()) << Test.Console.Errors.front();
    EXPECT_FALSE(Trail.Has("MATCH_UPDATE: Incoming Update (3) ai-1"));
    // Compares the pointers, so even an equal copy put in place of the held match would be
    // noticed.
    EXPECT_EQ(Matches.CurrentMatch().GetOrElse(nullptr), held);
}

TEST_F(Receiving, APushedRecordOfTheHeldMatchThatIsNoMatchOfThePlayerIsReportedAndChangesNothing)
{
    // The first change replaces bits 4 to 7 of the mask with 3 and keeps the rest: 0x121, say,
    // would become 0x131. The second takes the player's own entry out of the record.
    const struct {
        const char* Case;
        std::function<void(Data&)> Damage;
    } cases[] = {
        {"a record of the computer's kind",
            [](Data& data) { data["mask"] = (data["mask"].get<int>() & ~0xF0) | 0x30; }},
        {"a record without the player", [](Data& data) { data["players"].erase(LocalUuid); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Remote.Records.clear();
        Updater.ClearMatch();
        const auto held = Casual({.Step = 1, .Updated = At(2), .Turn = Turn::LocalPlayer});
        Show(held);
        // Before the damage this is a valid copy one step ahead of the held match, so it would be
        // applied. That the step stays 1 is therefore due to the damage alone.
        Data data = WireOf(*Casual({.Step = 2, .Updated = At(3), .Turn = Turn::Opponent}));
        c.Damage(data);
        Tmb.Bus.MockMessageReceived(std::make_shared<const TopicMessage>(
            "CLIENT.MATCH", "DATA", 0, 0, "", "", held->Uuid(), false, std::make_shared<const Data>(data)));
        EXPECT_TRUE(Test.Console.Errors.empty()) << Test.Console.Errors.front();
        EXPECT_EQ(WarningsFrom("MatchReceiver"), std::vector<std::string> {"Incoming MatchData"});
        EXPECT_EQ(HeldStep(), 1);
    }
}

TEST_F(Receiving, ACopyWithABlankOpponentNameIsReportedAndStillApplied)
{
    Show(CasualAgainst("ada", 1, Turn::Opponent));
    Push(CasualAgainst("", 2, Turn::LocalPlayer));
    EXPECT_EQ(HeldStep(), 2);
    EXPECT_EQ(WarningsFrom("MatchReceiver"), std::vector<std::string> {"Blank opponent username"});
}

TEST_F(Receiving, PushedDataWithoutALocalUserIsAnErrorAndChangesNothing)
{
    Show(Casual({.Step = 1, .Updated = At(2), .Turn = Turn::LocalPlayer}));
    // The held match stays on the table; just the user is gone. This goes to the console as an
    // error and not to the remote log as a warning.
    User.SetNothing();
    Push(Casual({.Step = 2, .Updated = At(3), .Turn = Turn::LocalPlayer}));
    EXPECT_EQ(HeldStep(), 1);
    // Stops the test here when there is no error, since back() on an empty list is undefined.
    ASSERT_FALSE(Test.Console.Errors.empty());
    EXPECT_NE(Test.Console.Errors.back().find("MatchReceiver: No local user"), std::string::npos);
}

TEST_F(Receiving, AFailedPollIsReportedAndPollingGoesOn)
{
    Show(Casual({.Updated = At(1), .Turn = Turn::Opponent}));
    // The server answers with another match: the fetch comes back empty.
    ServerCopy = Casual({.Uuid = "m-other", .Turn = Turn::Opponent});
    Test.RunFor(20.5s);
    ASSERT_EQ(WarningsFrom("MatchReceiver"), std::vector<std::string> {"Polling FetchMatch"});
    EXPECT_EQ(
        Remote.Records.back().Detail, "<InvalidOperationException> Invalid multiplayer match on fetch ()");
    EXPECT_EQ(HeldStep(), 0);
    // The failure has not ended the loop: the second fetch is due at about 40 s, inside the 40.5 s
    // that have passed by now.
    Test.RunFor(20s);
    EXPECT_EQ(Sent("GET"), 2);
}

TEST_F(Receiving, AFetchedCopyOfAMatchNoLongerHeldIsDropped)
{
    Show(Casual({.Updated = At(1), .Turn = Turn::Opponent}));
    // Stops between the "GET" at 20 s and its answer at 20.1 s, the gap in which the table changes
    // below.
    Test.RunFor(20.02s);
    ASSERT_EQ(Sent("GET"), 1);
    // The player leaves for another match while the answer is on its way.
    Updater.ClearMatch();
    Show(Casual({.Uuid = "m-2", .Updated = At(1), .Turn = Turn::LocalPlayer}));
    Test.RunFor(1s);
    EXPECT_EQ(MatchExtensions::GetMatchUuid(Matches.CurrentMatch()), "m-2");
    // The late answer vanishes without a trail line or a warning, as leaving a match is ordinary.
    EXPECT_FALSE(Trail.Has("MATCH_UPDATE: Fetch Update (0) m-1"));
    EXPECT_TRUE(WarningsFrom("MatchReceiver").empty());
    EXPECT_TRUE(WarningsFrom("MatchUpdater").empty());
}

TEST_F(Receiving, ADisposedReceiverPollsNoMore)
{
    Show(Casual({.Updated = At(1), .Turn = Turn::Opponent}));
    Test.RunFor(10s);
    // Comes halfway to the first fetch at 20 s, so the wait already under way has to end without
    // one. The push below shows that incoming copies are ignored from here on too.
    Receiver.Dispose();
    Test.RunFor(30s);
    EXPECT_EQ(Sent("GET"), 0);
    Push(Casual({.Step = 1, .Updated = At(2)}));
    EXPECT_EQ(HeldStep(), 0);
}

TEST_F(Receiving, ABlitzMatchLoadedWhileWaitingIsConfirmedThenItsStatusIsSentOnce)
{
    // Here the match comes in through the loader, which fetches it first, so the server's copy is
    // set without Show. The loaded copy is still waiting for its opponent: it is confirmed at
    // once, but its status is held back.
    ServerCopy = TimedBlitz(Status::Loading, 0, Turn::LocalPlayer);
    Loader.PushEvent(std::make_shared<MatchLoaderBloc::LoadMultiplayer>("b-1"));
    Test.RunFor(1s);
    ASSERT_TRUE(dynamic_cast<const MatchLoaderBloc::Loaded*>(Loader.CurrentState().get()));
    EXPECT_EQ(Sent("GAME_LOADED"), 1);
    EXPECT_EQ(LastSent("GAME_LOADED"),
        R"({"topic":"CLIENT.MATCH","key":"GAME_LOADED","ver":0,"code":0,"data":{},"mid":"b-1",)"
        R"("requestid":"","replyid":""})");
    EXPECT_TRUE(Trail.Has("MatchConfirmer: Confirm Match Loaded"));
    EXPECT_EQ(Sent("REALTIME_MATCH_STATUS"), 0);

    // The opponent arrives; a second copy follows within the status delay.
    Push(TimedBlitz(Status::Open, 1, Turn::LocalPlayer));
    Test.RunFor(0.1s);
    Push(TimedBlitz(Status::Open, 2, Turn::Opponent));
    // The first open copy is now 0.25 s old and the second 0.15 s. The status goes out within the
    // next tenth of a second, once for both copies.
    Test.RunFor(0.15s);
    EXPECT_EQ(Sent("REALTIME_MATCH_STATUS"), 0);
    Test.RunFor(0.1s);
    EXPECT_EQ(Sent("REALTIME_MATCH_STATUS"), 1);
    EXPECT_EQ(LastSent("REALTIME_MATCH_STATUS"),
        R"({"topic":"CLIENT.GAME_UI","key":"REALTIME_MATCH_STATUS","ver":0,"code":0,)"
        R"("data":{"match_status":1},"mid":"b-1","requestid":"","replyid":""})");
    // The end of the match is a change of status too, but the one message for this load has been
    // sent.
    Push(TimedBlitz(Status::Ended, 3, Turn::Nobody));
    Test.RunFor(2s);
    EXPECT_EQ(Sent("REALTIME_MATCH_STATUS"), 1);
    EXPECT_EQ(Sent("GAME_LOADED"), 1);
}

TEST_F(Receiving, EachWaitingCopyOfABlitzMatchConfirmsItAgain)
{
    // No loader is involved, so the confirmation depends on the match held by the bloc and not on
    // the state of the loader.
    Show(TimedBlitz(Status::Loading, 0, Turn::LocalPlayer));
    Push(TimedBlitz(Status::Loading, 1, Turn::LocalPlayer));
    EXPECT_EQ(Sent("GAME_LOADED"), 2);
}

TEST_F(Receiving, ACasualLoadSendsNoStatusAndNoConfirmation)
{
    ServerCopy = Casual({.Updated = At(1), .Turn = Turn::LocalPlayer});
    Loader.PushEvent(std::make_shared<MatchLoaderBloc::LoadMultiplayer>("m-1"));
    // Two seconds are well past the status delay of the blitz test, so a message merely late would
    // be counted.
    Test.RunFor(2s);
    ASSERT_TRUE(dynamic_cast<const MatchLoaderBloc::Loaded*>(Loader.CurrentState().get()));
    EXPECT_EQ(Sent("REALTIME_MATCH_STATUS"), 0);
    EXPECT_EQ(Sent("GAME_LOADED"), 0);
}

TEST_F(Receiving, TheGameOverModalAcknowledgesTheEndOfAMatchAgainstAPerson)
{
    // In the second case the acknowledgement is sent in spite of the warning, so a module that
    // lags behind does not keep the host from hearing of the end.
    const struct {
        MatchRef Match;
        int Acknowledgements;
        std::vector<std::string> Warnings;
    } cases[] = {
        {Casual({.Status = Status::Ended}), 1, {}},
        // The module still believes the match is in play.
        {Casual({.Status = Status::Open}), 1, {"AcknowledgeMatchEnd on active match"}},
        {Computer(), 0, {}},
        {nullptr, 0, {}},
    };
    for (const auto& [match, acknowledgements, warnings] : cases) {
        Updater.ClearMatch();
        // Sent counts all that Host holds, so the messages of the case before must go first.
        Host.clear();
        Remote.Records.clear();
        // For the null match both casts give null, neither branch runs and the table stays empty
        // after the clear above.
        if (auto multiplayer = std::dynamic_pointer_cast<const MultiplayerMatch>(match))
            Show(multiplayer);
        else if (auto computer = std::dynamic_pointer_cast<const AIMatch>(match))
            Updater.LoadNewMatch(AIMatchTurn(computer, Nothing {}));
        // The event belongs to the class, so it can be raised without building a modal.
        GameOverModal::WillShow.Raise();
        const auto label = match ? match->ToString() : "no match";
        EXPECT_EQ(Sent("ACKNOWLEDGE_END"), acknowledgements) << label;
        EXPECT_EQ(WarningsFrom("MatchEndAcknowledger"), warnings) << label;
    }
    // The last case left the table empty, so an ended match is put back for the check of the full
    // text. It also stays there for the raise after Dispose, which would otherwise be silent for
    // lack of a match.
    Show(Casual({.Status = Status::Ended}));
    GameOverModal::WillShow.Raise();
    EXPECT_EQ(LastSent("ACKNOWLEDGE_END"),
        R"({"topic":"CLIENT.MATCH","key":"ACKNOWLEDGE_END","ver":0,"code":0,"data":{},"mid":"m-1",)"
        R"("requestid":"","replyid":""})");

    // Once disposed, the modal reaches it no more.
    Host.clear();
    Acknowledger.Dispose();
    GameOverModal::WillShow.Raise();
    EXPECT_EQ(Sent("ACKNOWLEDGE_END"), 0);
}

} // namespace
} // namespace Kavelo
