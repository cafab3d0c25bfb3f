/*
 * Drives the game turn bloc through its events alone and checks the state it then holds, its step,
 * its event keys and the refusals it reports remotely. Most tests first load a turn as a new
 * match, then push events that should be taken or refused. A state pointer saved before a refused
 * event and compared afterwards shows that the state was not even replaced by an equal one. Where
 * a test watches the remote records, their order counts, and an empty list means that nothing was
 * reported.
 */
#include "BlocFixtures.h"
#include "Game/Serialization/GameTurnExtensions.h"
#include "Match/Blocs/GameTurnBloc.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using B = GameTurnBloc;

// The pointer form of the cast gives null for another type, and for a null state too, so the
// answer is then false instead of an exception.
template <typename T>
bool Is(const B::StatePtr& state)
{
    return dynamic_cast<const T*>(state.get()) != nullptr;
}

// Gives an empty list both when there is no current turn, as the lambda then never runs, and when
// the turn has no events.
std::vector<std::string> KeysOf(const B& bloc)
{
    std::vector<std::string> keys;
    bloc.CurrentGameTurn().IfSomething([&](const GameTurnRef& turn) {
        for (const auto& event : turn->GameEvents())
            keys.push_back(event.EventKey());
    });
    return keys;
}

// Meant for a bloc without a match; while one is held, the event is refused and reported.
void LoadNew(B& bloc, Option<GameTurnRef> turn, const std::string& uuid = "m-1")
{
    bloc.PushEvent(std::make_shared<B::LoadTurnForNewMatch>(uuid, std::move(turn)));
}

TEST(GameTurnBloc, LoadsATurnByItsLatestState)
{
    const auto empty = std::make_shared<const GameTurn>(true, std::vector<GameEvent> {});
    const struct {
        const char* Name;
        Option<GameTurnRef> Turn;
        const char* Expected;
    } rows[] = {
        {"no turn", Nothing {}, "EmptyTurn"},
        {"a turn without events", Option<GameTurnRef>(empty), "EmptyTurn"},
        {"open", TurnOf("m-1", {StateAt(3, "m-1")}, true), "OpenTurn"},
        {"closed", TurnOf("m-1", {StateAt(3, "m-1")}, false), "ClosedTurn"},
        // The end of the game outranks the open flag.
        {"over but open", TurnOf("m-1", {StateAt(3, "m-1", true, true)}, true), "GameOver"},
    };
    // Each row needs a bloc of its own, because a second load into the same one would be refused.
    for (const auto& row : rows) {
        B bloc;
        LoadNew(bloc, row.Turn);
        EXPECT_EQ(bloc.CurrentState()->ToString(), std::string("GameTurnBloc+") + row.Expected) << row.Name;
    }
}

TEST(GameTurnBloc, TakesAServerTurnOnlyWhenItsStepIsGreater)
{
    RemoteCapture remote;
    B bloc;
    // Without a match, the server's copy is dropped silently.
    bloc.PushEvent(std::make_shared<B::LoadTurnForCurrentMatch>("m-1", TurnOf("m-1", {StateAt(5, "m-1")})));
    EXPECT_TRUE(Is<B::NoMatch>(bloc.CurrentState()));

    // The turn holds steps 4 and 5; the last one counts, so a server turn must bring at least 6 to
    // replace it.
    LoadNew(bloc, TurnOf("m-1", {StateAt(4, "m-1"), StateAt(5, "m-1")}, false));
    const auto held = bloc.CurrentState();

    // The echo of this device's own publish.
    bloc.PushEvent(
        std::make_shared<B::LoadTurnForCurrentMatch>("m-1", TurnOf("m-1", {StateAt(5, "m-1")}, true)));
    // A server copy without a turn does not wipe the held one either.
    bloc.PushEvent(std::make_shared<B::LoadTurnForCurrentMatch>("m-1", Nothing {}));
    EXPECT_EQ(bloc.CurrentState(), held);

    // 6 is greater than 5, so the server's turn replaces the held one, and its open flag turns
    // ClosedTurn into OpenTurn.
    bloc.PushEvent(
        std::make_shared<B::LoadTurnForCurrentMatch>("m-1", TurnOf("m-1", {StateAt(6, "m-1")}, true)));
    EXPECT_TRUE(Is<B::OpenTurn>(bloc.CurrentState()));
    EXPECT_EQ(bloc.CurrentStep(), 6);
    EXPECT_TRUE(remote.Records.empty());
}

TEST(GameTurnBloc, LoadsAnotherMatchOnlyAfterClearing)
{
    RemoteCapture remote;
    B bloc;
    LoadNew(bloc, Nothing {});
    const auto held = bloc.CurrentState();

    LoadNew(bloc, Nothing {}, "m-1");
    LoadNew(bloc, Nothing {}, "m-2");
    EXPECT_EQ(bloc.CurrentState(), held);
    // One record for each refused load: the first repeats the match already held, the second names
    // another.
    EXPECT_EQ(remote.Types(), (std::vector<std::string> {"Invalid Bloc Transition", "MatchUuid Mismatch"}));
    // The held uuid comes first, then the one that was asked for.
    EXPECT_EQ(remote.Records[1].Detail, "m-1 m-2");

    bloc.PushEvent(std::make_shared<B::ClearMatch>());
    LoadNew(bloc, Nothing {}, "m-2");
    ASSERT_TRUE(Is<B::EmptyTurn>(bloc.CurrentState()));
    // The reference cast throws on a wrong type, so the ASSERT above has to stop the test first.
    EXPECT_EQ(dynamic_cast<const B::EmptyTurn&>(*bloc.CurrentState()).MatchUuid, "m-2");
}

TEST(GameTurnBloc, RecordsEventsAndStartsEachLaterTurnWithALayout)
{
    RemoteCapture remote;
    B bloc;
    LoadNew(bloc, Nothing {});
    bloc.PushEvent(std::make_shared<B::AddGameEvent>("m-1", NotificationType::HandDealt, StateAt(1, "m-1")));
    bloc.PushEvent(
        std::make_shared<B::AddGameEvent>("m-1", NotificationType::GoodGuyPlayedBone, StateAt(2, "m-1")));
    EXPECT_EQ(KeysOf(bloc), (std::vector<std::string> {"HDNN", "GPNN"}));

    bloc.PushEvent(std::make_shared<B::TurnCompleted>("m-1"));
    ASSERT_TRUE(Is<B::ClosedTurn>(bloc.CurrentState()));
    EXPECT_FALSE(bloc.CurrentGameTurn().ValueUnsafe()->IsTurnOpen());

    // The first event after a closed turn opens a new one. The keys of the old turn are gone: the
    // new list starts with the layout "LGNN" at step 2, followed by this event at step 3.
    bloc.PushEvent(std::make_shared<B::AddGameEvent>(
        "m-1", NotificationType::BadGuyPlayedBone, StateAt(3, "m-1", false)));
    ASSERT_TRUE(Is<B::OpenTurn>(bloc.CurrentState()));
    EXPECT_EQ(KeysOf(bloc), (std::vector<std::string> {"LGNN", "BPNN"}));
    // The layout carries the game as the closed turn left it.
    const auto& events = bloc.CurrentGameTurn().ValueUnsafe()->GameEvents();
    EXPECT_EQ(events[0].GameData().Step, 2);

    bloc.PushEvent(std::make_shared<B::GameCompleted>("m-1"));
    EXPECT_TRUE(Is<B::GameOver>(bloc.CurrentState()));
    // Completing the game adds no step; the last recorded one, 3, stays.
    EXPECT_EQ(bloc.CurrentStep(), 3);
    EXPECT_TRUE(remote.Records.empty());
}

TEST(GameTurnBloc, RefusesEventsThatDoNotFitTheTurn)
{
    RemoteCapture remote;
    B bloc;
    bloc.PushEvent(std::make_shared<B::TurnCompleted>("m-1")); // no match
    LoadNew(bloc, Nothing {});
    const auto empty = bloc.CurrentState();
    // A state at step 0 cannot be recorded: the builder takes only rising steps.
    bloc.PushEvent(std::make_shared<B::AddGameEvent>("m-1", NotificationType::HandDealt, StateAt(0, "m-1")));
    bloc.PushEvent(std::make_shared<B::GameCompleted>("m-1"));
    EXPECT_EQ(bloc.CurrentState(), empty);

    B closed;
    LoadNew(closed, TurnOf("m-1", {StateAt(2, "m-1")}, false));
    closed.PushEvent(std::make_shared<B::TurnCompleted>("m-1"));
    B over;
    LoadNew(over, TurnOf("m-1", {StateAt(2, "m-1", true, true)}));
    // Step 3 would be a valid rise from 2, so it is the finished game that refuses this event, not
    // its step.
    over.PushEvent(std::make_shared<B::AddGameEvent>("m-1", NotificationType::HandDealt, StateAt(3, "m-1")));
    EXPECT_TRUE(Is<B::GameOver>(over.CurrentState()));

    // Five refused events leave six records, since the state at step 0 leaves two: "Step Error"
    // and then "No game turn on AddEventToEmptyData". All three blocs report to the one capture,
    // in the order of the pushes.
    EXPECT_EQ(remote.Types(),
        (std::vector<std::string> {"Invalid Bloc Transition", "Step Error",
            "No game turn on AddEventToEmptyData", "Invalid Bloc Transition", "Invalid Bloc Transition",
            "Invalid Bloc Transition"}));
}

TEST(GameTurnBloc, ClearingAlwaysPublishesAFreshNoMatch)
{
    B bloc;
    std::vector<B::StatePtr> seen;
    auto subscription =
        bloc.OnStateChanges().Subscribe([&](const B::StatePtr& state) { seen.push_back(state); });
    bloc.PushEvent(std::make_shared<B::ClearMatch>());
    // Subscribing hands over the current state at once, so the first entry predates the clearing
    // and the second comes from it.
    ASSERT_EQ(seen.size(), 2u);
    // Both are NoMatch, but different objects: clearing publishes even when no match was held.
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_TRUE(Is<B::NoMatch>(seen[1]));
    EXPECT_EQ(bloc.CurrentStep(), 0);
    EXPECT_TRUE(bloc.CurrentGameTurn().IsNothing());
}

TEST(GameTurnBloc, RefusesEventsWithoutAMatch)
{
    // The constructors themselves throw on an empty uuid or a null turn, so these objects never
    // come to exist and no bloc is needed here.
    EXPECT_THROW(B::EmptyTurn(""), ArgumentNullException);
    EXPECT_THROW(B::TurnCompleted(""), ArgumentNullException);
    EXPECT_THROW(B::OpenTurn("m-1", nullptr), ArgumentNullException);
}

} // namespace
} // namespace Kavelo
