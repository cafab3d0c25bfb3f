/*
 * Follows a turn from the moment it is played to the moment its delivery is known. The turn
 * publisher watches the turn holder and, once things are quiet, hands the turn to the match
 * publisher, which decides whether it is worth sending and updates the current match at once. The
 * send passes through a wrapper that reports its start, success or failure to the status bloc.
 * Replies in the fake repository stay open until a test settles them, so the pending stage can be
 * observed. The tests take the links from the status bloc upwards, ending with the whole chain.
 */
#include "BlocFakeRepository.h"
#include "BlocFixtures.h"
#include "Match/Blocs/PublishStatusBloc.h"
#include "Match/Conversion/MatchConversion.h"
#include "Match/Conversion/MatchTurn.h"
#include "Match/Publishing/GameTurnPublisher.h"
#include "Match/Publishing/MatchPublisher.h"
#include "Match/Repositories/PublishStatusMatchRepositoryWrapper.h"
#include "Messaging/MessagingExceptions.h"
#include "Models/MatchExtensions.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using P = PublishStatusBloc;
using Turn = MultiplayerMatch::WhoseTurn;

// States that carry a step read like "Pending(5)"; NoMatch has none and comes out as its bare
// name.
std::string StatusText(const P& bloc)
{
    const auto state = bloc.CurrentState();
    if (const auto* step = dynamic_cast<const P::StepState*>(state.get()))
        return ClassPart(state.get(), 1) + "(" + std::to_string(step->Step) + ")";
    return ClassPart(state.get(), 1);
}

/// The application's publishing chain around a repository that the test answers.
struct PublishFixture {
    TestLoop Test;
    RemoteCapture Remote;
    MemoryTrail Trail;
    LocalUser User {std::make_shared<const Kavelo::User>(LocalUuid, "me")};
    // The holders come before everything that is constructed from them, and the chain below is
    // listed from the repository outwards. Reordering these members would hand a constructor
    // something not yet built.
    MatchBloc Matches;
    GameTurnBloc Turns;
    MatchUpdater Updater {Matches, Turns};
    CurrentMatch Current {User, Matches};
    FakeMatchRepository Repository;
    P Status {Matches, Trail};
    // The publisher is given this wrapper in place of the repository, so every send it makes is
    // also recorded in Status.
    PublishStatusMatchRepositoryWrapper Wrapper {Repository, Status};
    MatchPublisher Publisher {Current, User, Wrapper, Updater};

    // Uses LoadNewMatch because an update is ignored while nothing is held. To show a different
    // match, call Unload() first: the holder refuses a new one while it still has another.
    void Show(MatchRef match, Option<GameTurnRef> turn = Nothing {})
    {
        Updater.LoadNewMatch(*MatchTurn::FromMatchAndTurn(match, turn.GetOrElse(nullptr)));
    }
    void Unload() { Updater.ClearMatch(); }
    // Goes straight to the wrapper and skips the publisher's decision, so a test can send any step
    // in any order.
    void Send(int step)
    {
        auto tm = std::make_shared<const TopicMessageMultiplayerMatch>(
            MatchConversion::ToTopicMessageMatch(*Casual({.Step = step}), Nothing {}));
        Sends.push_back(Wrapper.UpdateMatch(tm));
    }
    // Keeps the tasks the wrapper returned, so that tests can check how they ended.
    std::vector<Task<>> Sends;
};

TEST(PublishStatusBloc, MovesOnlyForwardInSteps)
{
    struct Row {
        const char* Name;
        std::vector<std::pair<char, int>> Events; // S started, C completed, F failed, U unloaded
        const char* Expected;
    };
    // Published steps act as a floor: after Published(5), a start or a failure at 5 changes
    // nothing. An error does not: after Error(7), a start at 5 is taken and gives Pending(5).
    // Confirmations count at or above the pending step, so 4 is ignored while 5 is pending but 6
    // is accepted.
    const Row rows[] = {
        {"started twice at one step", {{'S', 5}, {'C', 5}, {'S', 5}}, "Published(5)"},
        {"started after an error, lower", {{'S', 7}, {'F', 7}, {'S', 5}}, "Pending(5)"},
        {"a late older confirmation", {{'S', 5}, {'C', 4}}, "Pending(5)"},
        {"its own confirmation", {{'S', 5}, {'C', 5}}, "Published(5)"},
        {"a newer confirmation", {{'S', 5}, {'C', 6}}, "Published(6)"},
        {"its own failure", {{'S', 5}, {'F', 5}}, "Error(5)"},
        {"a failure of a published step", {{'S', 5}, {'C', 5}, {'F', 5}}, "Published(5)"},
        {"a newer failure", {{'S', 4}, {'C', 4}, {'F', 5}}, "Error(5)"},
        {"no match takes only a start", {{'U', 0}, {'C', 5}, {'F', 6}}, "NoMatch"},
        {"leaving no match", {{'U', 0}, {'S', 2}}, "Pending(2)"},
    };
    for (const auto& row : rows) {
        MemoryTrail trail;
        MatchBloc matches;
        // Loaded before the bloc is built; a bloc built over an empty holder starts in NoMatch,
        // where completions and failures are ignored.
        matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(Casual()));
        P bloc(matches, trail);
        for (const auto& [kind, step] : row.Events) {
            if (kind == 'S')
                bloc.PushEvent(std::make_shared<P::PublishStarted>(step));
            else if (kind == 'C')
                bloc.PushEvent(std::make_shared<P::PublishCompleted>(step));
            else if (kind == 'F')
                bloc.PushEvent(std::make_shared<P::PublishFailed>(step, nullptr));
            else
                bloc.PushEvent(std::make_shared<P::MatchUnloaded>());
        }
        EXPECT_EQ(StatusText(bloc), row.Expected) << row.Name;
    }
}

TEST(PublishStatusBloc, FallsToNoMatchWhenTheMatchGoes)
{
    MemoryTrail trail;
    MatchBloc matches;
    {
        P bloc(matches, trail); // built while nothing is held
        EXPECT_EQ(StatusText(bloc), "NoMatch");
    }
    // The inner scope has closed by now, so the bloc has been destroyed and its Dispose line is in
    // the trail.
    EXPECT_EQ(trail.Lines, (std::vector<std::string> {"PSB: New", "PSB: Dispose"}));
}

TEST(PublishStatusMatchRepositoryWrapper, RecordsEachSendAndAbsorbsItsFailure)
{
    PublishFixture f;
    f.Show(Casual());
    f.Send(3);
    EXPECT_EQ(StatusText(f.Status), "Pending(3)");
    f.Repository.Calls[0].Reply.TrySetResult();
    EXPECT_EQ(StatusText(f.Status), "Published(3)");
    EXPECT_TRUE(f.Sends[0].IsCompleted());

    // Time-outs and lost connections are expected in play and leave no record. Refusals, server
    // errors and unknown exceptions do. The last row throws a plain TimeoutException, which is not
    // the messaging time-out of the first row and so counts as unknown.
    const struct {
        const char* Name;
        std::exception_ptr Failure;
        std::vector<std::string> Warnings;
    } rows[] = {
        {"time-out", std::make_exception_ptr(TimeoutMessagingException()), {}},
        {"no connection", std::make_exception_ptr(NoConnectionMessagingException()), {}},
        {"refused",
            std::make_exception_ptr(TopicMessageFailureException::FromStatus(TopicMessageStatus::Conflict)),
            {"MatchRepository TopicMessageFailureException"}},
        {"server error",
            std::make_exception_ptr(ServerErrorMessagingException(TopicMessage("CLIENT.MATCH", "SET"))),
            {"MatchRepository ServerErrorMessagingException"}},
        {"anything else", std::make_exception_ptr(TimeoutException()), {"MatchRepository Exception"}},
    };
    // Starts above step 3, which is already published, and grows by one per row. Each failure then
    // belongs to a fresh pending step; at a published step it would be ignored.
    int step = 4;
    for (const auto& row : rows) {
        f.Remote.Records.clear();
        f.Send(step);
        f.Repository.Calls.back().Reply.TrySetException(row.Failure);
        EXPECT_EQ(StatusText(f.Status), "Error(" + std::to_string(step) + ")") << row.Name;
        EXPECT_EQ(f.Remote.Types(), row.Warnings) << row.Name;
        // The failure ends in the status and the records. The task given to the caller completes
        // normally, so awaiting it does not throw.
        ASSERT_TRUE(f.Sends.back().IsCompleted()) << row.Name;
        EXPECT_FALSE(f.Sends.back().IsFaulted()) << row.Name;
        ++step;
    }
}

TEST(PublishStatusMatchRepositoryWrapper, ALateAnswerForAnUnloadedMatchChangesNothing)
{
    PublishFixture f;
    f.Show(Casual());
    // These steps are deliberately higher than the 3 sent for the next match. Were the late
    // confirmation of 10 counted, the status would move to Published(10), and the later failure of
    // step 3 would then be ignored as old.
    f.Send(10);
    f.Send(11);
    f.Unload();
    f.Show(Casual({.Uuid = "m-2"}));
    f.Send(3);
    ASSERT_EQ(StatusText(f.Status), "Pending(3)");

    // The previous match's answers arrive after the next match's send began.
    f.Repository.Calls[0].Reply.TrySetResult();
    f.Repository.Calls[1].Reply.TrySetException(std::make_exception_ptr(TimeoutMessagingException()));
    EXPECT_EQ(StatusText(f.Status), "Pending(3)");

    // So the next match's failure still shows.
    f.Repository.Calls[2].Reply.TrySetException(std::make_exception_ptr(TimeoutMessagingException()));
    EXPECT_EQ(StatusText(f.Status), "Error(3)");
}

// ---- The match publisher ----

GameTurnRef TurnAt(
    const std::string& uuid, int step, bool goodGuysTurn, bool over = false, int good = 0, int bad = 0)
{
    // The turn holds this single state, so its step, side to move and scores are the ones the
    // publisher works with.
    return TurnOf(uuid, {StateAt(step, uuid, goodGuysTurn, over, good, bad)});
}

TEST(MatchPublisher, SendsAMultiplayerTurnOnlyWhenItIsNews)
{
    // The match starts at MatchStep, the last step it knows, and the turn stands at 6. With 4
    // there is something new to send; with 6 the turn only repeats what the match already has. A
    // partial turn goes out while the player is to move, a passed turn once the opponent is. An
    // empty Sent means that nothing may leave.
    const struct {
        const char* Name;
        int MatchStep;
        GameTurnRef Turn;
        int Operation; // 0 partial, 1 turn, 2 completed
        const char* Sent;
    } rows[] = {
        {"partial, the player's turn", 4, TurnAt("m-1", 6, true), 0, "SET"},
        {"partial, the opponent's turn", 4, TurnAt("m-1", 6, false), 0, ""},
        {"partial, the server's own step", 6, TurnAt("m-1", 6, true), 0, ""},
        {"partial, but over", 4, TurnAt("m-1", 6, true, true), 0, ""},
        {"turn passed", 4, TurnAt("m-1", 6, false), 1, "MOVE"},
        {"turn still the player's", 4, TurnAt("m-1", 6, true), 1, ""},
        {"game over", 4, TurnAt("m-1", 6, false, true), 2, "COMPLETE"},
        {"game over, echoed", 6, TurnAt("m-1", 6, false, true), 2, ""},
        {"another match's turn", 4, TurnAt("m-2", 6, true), 0, ""},
    };
    for (const auto& row : rows) {
        PublishFixture f;
        f.Show(Casual({.Step = row.MatchStep}));
        if (row.Operation == 0)
            f.Publisher.PublishPartialTurn(row.Turn);
        else if (row.Operation == 1)
            f.Publisher.PublishTurn(row.Turn);
        else
            f.Publisher.PublishCompletedMatch(row.Turn);
        const auto keys = f.Repository.Keys();
        EXPECT_EQ(keys.empty() ? "" : keys[0], std::string(row.Sent)) << row.Name;
        // The check above looks only at the first key, so this one catches a second send.
        EXPECT_LE(keys.size(), 1u) << row.Name;
    }
}

TEST(MatchPublisher, UpdatesTheCurrentMatchAtOnceWithThePublishedCopy)
{
    PublishFixture f;
    f.Show(Casual({.Step = 4}));
    // The reply is never settled in this test, so all that is checked below must hold before any
    // answer.
    f.Publisher.PublishTurn(TurnAt("m-1", 6, false, false, 15, 5));

    ASSERT_EQ(f.Repository.SentMultiplayer.size(), 1u);
    const auto& sent = *f.Repository.SentMultiplayer[0];
    EXPECT_EQ(sent.Step, 6);
    // The state says that the player is no longer to move, so the sent copy names the opponent as
    // active.
    EXPECT_EQ(sent.ActivePlayerUuid, "uuid-ada");
    EXPECT_EQ(StatusText(f.Status), "Pending(6)");
    // Without waiting for the reply, the match shows the published step and the opponent to move.
    EXPECT_EQ(MatchExtensions::GetStep(f.Current.Match()), 6);
    EXPECT_FALSE(MatchExtensions::IsPlayersTurn(f.Current.Match()));
    EXPECT_EQ(MatchExtensions::GetPlayerScore(f.Current.Match()), 15);
    // The turn holder is moved along with the match, so both stand at step 6.
    EXPECT_EQ(f.Turns.CurrentStep(), 6);
}

TEST(MatchPublisher, AFinishedGameWithEqualScoresIsALoss)
{
    PublishFixture f;
    f.Show(Casual({.Step = 4}));
    // At 50 to 50 the match must count as over but not as won: the player has to be ahead to win.
    f.Publisher.PublishCompletedMatch(TurnAt("m-1", 9, false, true, 50, 50));
    ASSERT_EQ(f.Repository.SentMultiplayer.size(), 1u);
    EXPECT_TRUE(MatchExtensions::IsMatchOver(f.Current.Match()));
    EXPECT_FALSE(MatchExtensions::DidPlayerWin(f.Current.Match()));
}

TEST(MatchPublisher, StoresAComputerGameWithAFreshTime)
{
    PublishFixture f;
    // Moves the clock well past the match's own time of At(1), so a copy stamped on publishing is
    // clearly newer.
    f.Test.Clock.Advance(100s);
    f.Show(Computer("ai-1", 2, 0, 0, At(1)));
    f.Publisher.PublishPartialTurn(TurnAt("ai-1", 3, true, false, 10, 0));
    f.Publisher.PublishTurn(TurnAt("ai-1", 4, false, false, 10, 5));
    f.Publisher.PublishCompletedMatch(TurnAt("ai-1", 5, false, true, 100, 5));
    // Partial and passed turns of a computer game share one key, whoever is to move; only the
    // finished game has its own.
    EXPECT_EQ(f.Repository.Keys(),
        (std::vector<std::string> {"SAVE_AI_MATCH", "SAVE_AI_MATCH", "COMPLETE_AI_MATCH"}));
    EXPECT_EQ(f.Repository.SentAI[0]->LocalUserUuid, LocalUuid);
    // The fresh time makes the current-match holder take each local copy.
    EXPECT_EQ(MatchExtensions::GetStep(f.Current.Match()), 5);
    EXPECT_TRUE(MatchExtensions::IsMatchOver(f.Current.Match()));
}

TEST(GameTurnPublisher, PublishesOnlyTheStateThatSettles)
{
    PublishFixture f;
    f.Show(Casual({.Step = 4}));
    GameTurnPublisher publisher(f.Turns, f.Publisher);
    publisher.Start();
    f.Test.RunFor(0.2s); // a quiet empty turn publishes nothing
    EXPECT_TRUE(f.Repository.Calls.empty());

    // Step 5 alone would be a partial turn and go out as a SET. Step 6 arrives 0.05 s later,
    // before the quiet period ends, so the wait starts again and only the final state is sent, as
    // a MOVE.
    f.Turns.PushEvent(std::make_shared<GameTurnBloc::AddGameEvent>(
        "m-1", NotificationType::GoodGuyPlayedBone, StateAt(5, "m-1", true)));
    f.Test.RunFor(0.05s);
    f.Turns.PushEvent(std::make_shared<GameTurnBloc::AddGameEvent>(
        "m-1", NotificationType::NewTurn, StateAt(6, "m-1", false)));
    f.Turns.PushEvent(std::make_shared<GameTurnBloc::TurnCompleted>("m-1"));
    f.Test.RunFor(0.2s);
    EXPECT_EQ(f.Repository.Keys(), std::vector<std::string> {"MOVE"});

    // A turn followed at once by the match going is never published.
    f.Turns.PushEvent(std::make_shared<GameTurnBloc::AddGameEvent>(
        "m-1", NotificationType::BadGuyPlayedBone, StateAt(7, "m-1", true)));
    f.Unload();
    f.Test.RunFor(0.2s);
    EXPECT_EQ(f.Repository.Keys(), std::vector<std::string> {"MOVE"});
}

TEST(GameTurnPublisher, StoresANewSoloGameInTheFrameThatDealtIt)
{
    using NewGame = GameTurnPublisher::NewGame;
    // The two settings differ only in the frame of the deal: one stores the new game before that
    // frame is over, the other waits for the quiet period as for any turn.
    const struct {
        NewGame When;
        std::vector<std::string> AfterTheDealFrame;
    } rows[] = {
        {NewGame::BeforeItIsShown, {"SAVE_AI_MATCH"}},
        {NewGame::Settled, {}},
    };
    for (const auto& [when, afterTheDealFrame] : rows) {
        PublishFixture f;
        f.Show(Computer());
        GameTurnPublisher publisher(f.Turns, f.Publisher, when);
        publisher.Start();
        // Lets the empty turn settle first, so that the deal is the first thing there is to store.
        f.Test.RunFor(0.2s);

        // The game controller deals in the timers of a frame, and the computer opens at once.
        auto record = [&](NotificationType type, int step, bool goodGuysTurn) {
            f.Turns.PushEvent(std::make_shared<GameTurnBloc::AddGameEvent>(
                "ai-1", type, StateAt(step, "ai-1", goodGuysTurn)));
        };
        // The handle is kept in a local so that it is still in scope when the frame runs the
        // callback.
        TimerHandle deal = f.Test.Loop.NextFrame([&] {
            record(NotificationType::HandDealt, 1, false);
            record(NotificationType::BadGuyPlayedBone, 2, false);
            record(NotificationType::NewTurn, 3, true);
            f.Turns.PushEvent(std::make_shared<GameTurnBloc::TurnCompleted>("ai-1"));
        });
        f.Test.RunFrames(1);
        EXPECT_EQ(f.Repository.Keys(), afterTheDealFrame);

        // Settled, the dealt game is stored once, with all that the deal frame recorded.
        f.Test.RunFor(0.2s);
        // Holds for both settings: a game stored in its deal frame must not be stored again once
        // it settles.
        ASSERT_EQ(f.Repository.Keys(), std::vector<std::string> {"SAVE_AI_MATCH"});
        // The deal frame records steps 1, 2 and 3. A stored step of 3 shows that the save waited
        // for the whole callback and did not go out on the first event.
        EXPECT_EQ(f.Repository.Calls[0].Step, 3);

        // Later steps wait for the quiet period as before.
        record(NotificationType::GoodGuyPlayedBone, 4, true);
        // One frame is too short for the quiet period, so the count stays at one even with the
        // setting that stores a new game early. That shortcut is for the deal alone.
        f.Test.RunFrames(1);
        EXPECT_EQ(f.Repository.Calls.size(), 1u);
        f.Test.RunFor(0.2s);
        EXPECT_EQ(f.Repository.Calls.size(), 2u);
    }
}

} // namespace
} // namespace Kavelo
