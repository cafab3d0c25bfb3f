/*
 * Checks how blocs and cubits move between states, and what their subscribers, their static hooks,
 * the remote logger and the console logger see of it. CounterBloc and LightCubit are small holders
 * that the tests drive by pushing events or emitting states. The hooks are shared by all holders
 * of their kind, so whatever registers on them must leave again before it dies. Where a test
 * expects a report, a RemoteCapture is built before the holder and outlives it.
 */
#include "Support/Fakes.h"
#include "Tools/Bloc/Bloc.h"
#include "Tools/Bloc/BlocLogger.h"
#include "Tools/Bloc/Cubit.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

struct CounterState : BlocObject { };
struct CounterEvent : BlocObject { };

/// A bloc whose states are a count or stopped, and whose events step, stop, repeat or fail.
class CounterBloc final : public Bloc<CounterState, CounterEvent> {
public:
    struct Counting final : State {
        explicit Counting(int count) : Count(count) { }
        int Count;
    };
    struct Stopped final : State { };
    struct Step final : Event { };
    struct Stop final : Event { };
    struct Same final : Event { };
    struct Ignore final : Event { };
    struct Fail final : Event { };

    CounterBloc() : Bloc(std::make_shared<Counting>(0)) { }

protected:
    // The result decides what happens: a new object becomes the state, the current object or null
    // changes nothing, and an exception is reported while the state stays.
    StatePtr MapEventToState(const EventPtr& event) override
    {
        auto counting = std::dynamic_pointer_cast<const Counting>(CurrentState());
        // A stopped bloc has no count to raise, so a step goes to InvalidTransition, which reports
        // it and leaves the bloc stopped.
        if (dynamic_cast<const Step*>(event.get()))
            return counting ? std::make_shared<Counting>(counting->Count + 1) : InvalidTransition(event);
        if (dynamic_cast<const Stop*>(event.get()))
            return std::make_shared<Stopped>();
        if (dynamic_cast<const Same*>(event.get()))
            return CurrentState();
        if (dynamic_cast<const Fail*>(event.get()))
            throw InvalidOperationException("cannot map");
        // Ignore ends here, as does any event without a branch above.
        return nullptr;
    }
};

struct LightState : BlocObject { };

// Starts as Off. The using-declaration makes Emit public, so a test can hand over any state, null
// included.
class LightCubit final : public Cubit<LightState> {
public:
    struct Off final : State { };
    struct On final : State { };

    LightCubit() : Cubit(std::make_shared<Off>()) { }
    using Cubit::Emit;
};

/// An event that belongs to no holder.
struct Loose final : BlocObject { };

// Gives -1 for a state without a count; real counts start at 0 and only grow, so the two cannot be
// confused.
int CountOf(const CounterBloc::StatePtr& state)
{
    auto counting = std::dynamic_pointer_cast<const CounterBloc::Counting>(state);
    return counting ? counting->Count : -1;
}

template <typename E>
void Push(CounterBloc& bloc)
{
    bloc.PushEvent(std::make_shared<E>());
}

/// Every transition that the bloc hook reported, as "event previous>new".
struct HookRecorder {
    HookRecorder() { Bloc<>::OnEvent.Add(Bloc<>::Transition::Of<&HookRecorder::OnEvent>(this)); }
    // The static hook holds a handler bound to this object, so it must go before the object does.
    // Removal builds the handler again from the same method and pointer.
    ~HookRecorder() { Bloc<>::OnEvent.Remove(Bloc<>::Transition::Of<&HookRecorder::OnEvent>(this)); }

    void OnEvent(const BlocObjectPtr& event, const BlocObjectPtr& previous, const Option<BlocObjectPtr>& next)
    {
        // Part 1 of a class name is the piece after its holder: "CounterBloc+Step" gives "Step". A
        // transition without a next state would show as "?".
        Seen.push_back(ClassPart(event.get(), 1) + " " + Describe(previous) + ">" +
            next.Select([] { return std::string("?"); }, [](const BlocObjectPtr& s) { return Describe(s); }));
    }
    static std::string Describe(const BlocObjectPtr& state)
    {
        auto counting = std::dynamic_pointer_cast<const CounterBloc::Counting>(state);
        return counting ? std::to_string(counting->Count) : ClassPart(state.get(), 1);
    }
    std::vector<std::string> Seen;
};

} // namespace

// A subscriber gets the current state at once and then each new one, but no older history: the
// late one joins at 3 and sees 3 and 4.
TEST(Bloc, ReplaysTheCurrentStateAndPublishesTransitions)
{
    RemoteCapture remote;
    CounterBloc bloc;
    std::vector<int> first;
    auto a = bloc.OnStateChanges().Subscribe([&](const auto& s) { first.push_back(CountOf(s)); });
    EXPECT_EQ(first, std::vector<int> {0});

    Push<CounterBloc::Step>(bloc);
    Push<CounterBloc::Step>(bloc);
    Push<CounterBloc::Step>(bloc);
    std::vector<int> late;
    auto b = bloc.OnStateChanges().Subscribe([&](const auto& s) { late.push_back(CountOf(s)); });
    Push<CounterBloc::Step>(bloc);
    EXPECT_EQ(first, (std::vector<int> {0, 1, 2, 3, 4}));
    EXPECT_EQ(late, (std::vector<int> {3, 4}));
    EXPECT_TRUE(remote.Records.empty());
}

TEST(Bloc, NoTransitionForNullOrTheSameStateObject)
{
    RemoteCapture remote;
    CounterBloc bloc;
    HookRecorder hook;
    int published = 0;
    auto subscription = bloc.OnStateChanges().Subscribe([&](const auto&) { ++published; });
    const auto before = bloc.CurrentState();
    Push<CounterBloc::Ignore>(bloc);
    Push<CounterBloc::Same>(bloc);
    bloc.PushEvent(nullptr);
    // Compares pointers, so it proves that the very same object stayed, not just an equal one.
    EXPECT_EQ(bloc.CurrentState(), before);
    // The one call is the replay on subscribing; none of the three pushes adds another.
    EXPECT_EQ(published, 1);
    EXPECT_TRUE(hook.Seen.empty());
    EXPECT_EQ(remote.Types(), std::vector<std::string> {"PushEvent"}); // the null event
}

// Identity decides, not content: the second stop makes another Stopped object, so it counts as a
// transition although nothing visible changes.
TEST(Bloc, ANewObjectWithEqualContentsIsANewState)
{
    CounterBloc bloc;
    HookRecorder hook;
    Push<CounterBloc::Stop>(bloc);
    Push<CounterBloc::Stop>(bloc);
    EXPECT_EQ(hook.Seen, (std::vector<std::string> {"Stop 0>Stopped", "Stop Stopped>Stopped"}));
}

TEST(Bloc, AMappingErrorIsReportedAndChangesNothing)
{
    RemoteCapture remote;
    CounterBloc bloc;
    HookRecorder hook;
    Push<CounterBloc::Fail>(bloc);
    // An assertion that ends the test, because the checks below index the first record.
    ASSERT_EQ(remote.Records.size(), 1u);
    EXPECT_EQ(remote.Records[0].Origin, "CounterBloc");
    EXPECT_EQ(remote.Records[0].Type, "PushEvent");
    EXPECT_EQ(remote.Records[0].Severity, LogSeverity::Warning);
    EXPECT_EQ(remote.Records[0].Detail, "<InvalidOperationException> cannot map ()");
    EXPECT_EQ(CountOf(bloc.CurrentState()), 0);
    EXPECT_TRUE(hook.Seen.empty());
}

// The state is set before subscribers are told, and the hook runs after them. A throwing
// subscriber therefore leaves the count at 1, but cuts off both the subscribers behind it and the
// hook.
TEST(Bloc, ASubscribersErrorIsReportedAndTheStateStays)
{
    RemoteCapture remote;
    CounterBloc bloc;
    HookRecorder hook;
    bool laterTold = false;
    // Throws only at 1, so the replay of 0 on subscribing passes.
    auto failing = bloc.OnStateChanges().Subscribe([](const auto& s) {
        if (CountOf(s) == 1)
            throw InvalidOperationException("subscriber failed");
    });
    auto later = bloc.OnStateChanges().Subscribe([&](const auto& s) { laterTold = CountOf(s) == 1; });
    Push<CounterBloc::Step>(bloc);
    EXPECT_EQ(remote.Types(), std::vector<std::string> {"OnNext error"});
    EXPECT_EQ(remote.Records[0].Detail, "<InvalidOperationException> subscriber failed ()");
    EXPECT_EQ(CountOf(bloc.CurrentState()), 1);
    EXPECT_FALSE(laterTold);
    EXPECT_TRUE(hook.Seen.empty());
}

// The subscriber pushes while the outer push is still publishing 1. The inner push publishes 2 and
// raises its hook before it returns, so the hook sees 1>2 ahead of 0>1. A listener on the hook
// cannot rely on time order when pushes nest.
TEST(Bloc, AnInnerPushRunsToItsEndBeforeTheOuterHook)
{
    CounterBloc bloc;
    HookRecorder hook;
    auto subscription = bloc.OnStateChanges().Subscribe([&](const auto& s) {
        // The condition ends the recursion: at 2 nothing more is pushed.
        if (CountOf(s) == 1)
            Push<CounterBloc::Step>(bloc);
    });
    Push<CounterBloc::Step>(bloc);
    EXPECT_EQ(hook.Seen, (std::vector<std::string> {"Step 1>2", "Step 0>1"}));
    EXPECT_EQ(CountOf(bloc.CurrentState()), 2);
}

TEST(Bloc, InvalidTransitionIsReportedWithTheStateAndEvent)
{
    RemoteCapture remote;
    CounterBloc bloc;
    Push<CounterBloc::Stop>(bloc);
    Push<CounterBloc::Step>(bloc);
    ASSERT_EQ(remote.Records.size(), 1u);
    EXPECT_EQ(remote.Records[0].Origin, "CounterBloc");
    EXPECT_EQ(remote.Records[0].Type, "Invalid Bloc Transition");
    EXPECT_EQ(remote.Records[0].Detail, "Current State:CounterBloc+Stopped Event:CounterBloc+Step");
    EXPECT_EQ(ClassPart(bloc.CurrentState().get(), 1), "Stopped");
}

// The count subscriber gets the replay of 0 and then 1. The other gets no replay, since the bloc
// is not stopped when it subscribes.
TEST(Bloc, WhenPassesOnlyStatesOfTheType)
{
    CounterBloc bloc;
    std::vector<int> counts;
    int stops = 0;
    auto a = bloc.When<CounterBloc::Counting>().Subscribe([&](const auto& s) { counts.push_back(s->Count); });
    auto b = bloc.When<CounterBloc::Stopped>().Subscribe([&](const auto&) { ++stops; });
    Push<CounterBloc::Step>(bloc);
    Push<CounterBloc::Stop>(bloc);
    EXPECT_EQ(counts, (std::vector<int> {0, 1}));
    EXPECT_EQ(stops, 1);
}

// Disposing ends publishing, not mapping: the step still moves the count to 1, but the failed
// publication is reported and the subscriber keeps only its first replay.
TEST(Bloc, ATransitionAfterDisposeIsReported)
{
    RemoteCapture remote;
    CounterBloc bloc;
    bool completed = false;
    int published = 0;
    auto subscription = bloc.OnStateChanges().Subscribe(
        [&](const auto&) { ++published; }, nullptr, [&] { completed = true; });
    bloc.Dispose();
    Push<CounterBloc::Step>(bloc);
    EXPECT_EQ(CountOf(bloc.CurrentState()), 1);
    EXPECT_EQ(published, 1);
    EXPECT_EQ(remote.Types(), std::vector<std::string> {"OnNext error"});
}

// A cubit follows the same rules without events: null and the current object are dropped, while
// two separate On objects both count.
TEST(Cubit, EmitsNewStateObjectsOnly)
{
    RemoteCapture remote;
    LightCubit light;
    std::vector<std::string> seen;
    std::vector<std::string> hook;
    auto subscription =
        light.OnStateChanges().Subscribe([&](const auto& s) { seen.push_back(ClassPart(s.get(), 1)); });
    auto hookSubscription = Cubit<>::OnStateChanged.Subscribe(
        [&](const BlocObjectPtr& previous, const Option<BlocObjectPtr>& next) {
            hook.push_back(ClassPart(previous.get(), 1) + ">" + ClassPart(next.ValueUnsafe().get(), 1));
        });
    light.Emit(nullptr);
    light.Emit(light.CurrentState());
    light.Emit(std::make_shared<LightCubit::On>());
    light.Emit(std::make_shared<LightCubit::On>());
    EXPECT_EQ(seen, (std::vector<std::string> {"Off", "On", "On"}));
    EXPECT_EQ(hook, (std::vector<std::string> {"Off>On", "On>On"}));

    // Subscribes while the light is On, so the replay does not throw; the later Off does, and the
    // cubit is Off all the same.
    auto failing = light.OnStateChanges().Subscribe([](const auto& s) {
        if (ClassPart(s.get(), 1) == "Off")
            throw InvalidOperationException("no");
    });
    light.Emit(std::make_shared<LightCubit::Off>());
    EXPECT_EQ(remote.Types(), std::vector<std::string> {"OnNext error"});
    EXPECT_EQ(remote.Records[0].Origin, "LightCubit");
    EXPECT_EQ(ClassPart(light.CurrentState().get(), 1), "Off");
}

TEST(BlocLogger, WritesEachTransitionWhileEnabled)
{
    TestLoop test;
    CounterBloc bloc;
    LightCubit light;
    {
        BlocLogger logger;
        logger.Enable();
        logger.Enable(); // once is enough
        Push<CounterBloc::Stop>(bloc);
        light.Emit(std::make_shared<LightCubit::On>());
        logger.Disable();
        Push<CounterBloc::Stop>(bloc);
    }
    Push<CounterBloc::Stop>(bloc); // after the logger is gone
    // The padding is part of the check: the bracketed holder fills 20 columns, the event 18 and
    // each state 10, with a space between. Two lines also show that enabling twice does not print
    // twice.
    EXPECT_EQ(test.Console.Lines,
        (std::vector<std::string> {
            "Bloc [CounterBloc]        Stop               Counting   ▷ Stopped   ",
            "Cubit [LightCubit]         Off        ▷ On        ",
        }));
}

TEST(BlocLogger, PrintsNothingWithoutLogEventsAndNamesWithoutHolderWhole)
{
    TestLoop test;
    {
        BlocLogger quiet(false);
        quiet.Enable();
        CounterBloc bloc;
        Push<CounterBloc::Stop>(bloc);
    }
    EXPECT_TRUE(test.Console.Lines.empty());

    BlocLogger logger;
    logger.Enable();
    // Raised on the hook directly, with no bloc behind it. Loose has no holder in its name, so the
    // whole name fills both the holder and event columns, and the missing next state leaves its
    // column blank.
    Bloc<>::OnEvent.Raise(
        std::make_shared<Loose>(), std::make_shared<CounterBloc::Stopped>(), Nothing::Default);
    ASSERT_EQ(test.Console.Lines.size(), 1u);
    EXPECT_EQ(test.Console.Lines[0], "Bloc [Loose]              Loose              Stopped    ▷           ");
}
