/*
 * Exercises coroutine tasks, their owners and the main loop that wakes them. A task runs at once
 * up to its first wait; after that it moves on only when the test runs frames, so each test makes
 * its TestLoop first and sets time by hand. TaskScope owns background tasks and cancels them when
 * it is destroyed, while a Task held in a variable is cancelled with Reset. Many tests check
 * lifetimes: who may vanish during a wait and what must still be alive after it.
 */
#include "Runtime/Subject.h"
#include "Runtime/Task.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

Task<int> AddAfterDelay(int a, int b, Seconds delay)
{
    co_await Delay(delay);
    co_return a + b;
}

// The text is taken by value and so lives in the coroutine through the wait. The log is only a
// pointer and must outlive the task.
Task<> AppendAfterDelay(std::vector<std::string>* log, std::string text, Seconds delay)
{
    co_await Delay(delay);
    log->push_back(text);
}

// The error comes after the wait, so it is kept in the task for whoever awaits it and is not
// thrown at the caller.
Task<> Fail(Seconds delay)
{
    co_await Delay(delay);
    throw InvalidOperationException("broken");
}

/// An owner whose background task touches it after each wait, and may destroy it.
struct Owner {
    explicit Owner(std::vector<std::string>& log) : Log(log) { }
    ~Owner() { Log.push_back("owner destroyed"); }

    // Uses self after each wait without a check. That holds because the task is started in the
    // owner's own scope, which cancels it when the owner dies. A null holder means the task leaves
    // its owner alone.
    static Task<> Tick(Owner* self, std::unique_ptr<Owner>* holder)
    {
        for (int i = 0;; ++i) {
            co_await Delay(1s);
            self->Log.push_back("tick " + std::to_string(i));
            if (holder && i == 1) {
                // From here on self is dangling. The coroutine may run on only as far as its next
                // wait, where the cancellation takes effect.
                holder->reset(); // destroys self and its scope from inside its own task
                co_await NextFrame();
                ADD_FAILURE() << "a cancelled task went on after its wait";
            }
        }
    }

    std::vector<std::string>& Log;
    // Members are destroyed after the destructor body, so "owner destroyed" is logged before the
    // scope cancels its tasks.
    TaskScope Tasks;
};

} // namespace

TEST(Task, RunsEagerlyUntilItsFirstWait)
{
    TestLoop test;
    bool started = false;
    // The lambda captures nothing and takes a pointer argument instead: captures live in the
    // closure, which is gone after this statement, while arguments are copied into the coroutine.
    auto task = [](bool* flag) -> Task<int> {
        *flag = true;
        co_await NextFrame();
        co_return 7;
    }(&started);
    EXPECT_TRUE(started);
    EXPECT_FALSE(task.IsCompleted());
    test.RunFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
}

TEST(Task, AwaitsOtherTasksAndPassesTheirErrors)
{
    TestLoop test;
    auto outer = [](Seconds delay) -> Task<int> {
        // The two waits follow one another: 3 is ready at 0.5 s, and the error at 1 s adds 10,
        // which gives 13.
        int sum = co_await AddAfterDelay(1, 2, delay);
        try {
            co_await Fail(delay);
        } catch (const InvalidOperationException& e) {
            sum += std::string(e.what()) == "broken" ? 10 : 0;
        }
        co_return sum;
    }(0.5s);
    test.RunFor(0.49s);
    EXPECT_FALSE(outer.IsCompleted());
    test.RunFor(0.6s);
    ASSERT_TRUE(outer.IsCompleted());
    EXPECT_EQ(outer.Result(), 13);
}

TEST(Task, GameTimeStandsStillAtScaleZeroWhileRealTimeRuns)
{
    TestLoop test;
    std::vector<std::string> log;
    auto game = AppendAfterDelay(&log, "game", 1s);
    auto real = [](std::vector<std::string>* lines) -> Task<> {
        co_await DelayRealTime(1s);
        lines->push_back("real");
    }(&log);

    // Both waits have already begun, so the change of scale must also hold back a game-time wait
    // that is under way.
    test.Loop.SetTimeScale(0);
    test.RunFor(5s);
    EXPECT_EQ(log, std::vector<std::string>({"real"}));
    EXPECT_NEAR(test.Loop.GameTime().count(), 0, 1e-9);
    EXPECT_NEAR(test.Loop.RealTime().count(), 5, 1e-6);

    test.Loop.SetTimeScale(1);
    // No game time passed during the pause, so the game wait still needs its full second.
    test.RunFor(1.05s);
    EXPECT_EQ(log, std::vector<std::string>({"real", "game"}));
}

TEST(Task, DestroyingTheOwnerDuringAWaitCancelsTheTask)
{
    TestLoop test;
    std::vector<std::string> log;
    auto owner = std::make_unique<Owner>(log);
    owner->Tasks.Start(Owner::Tick(owner.get(), nullptr));
    // One tick has come at 1 s and the next wait is half over when the owner goes. Without the
    // cancellation, later ticks would write through a dead owner.
    test.RunFor(1.5s);
    owner.reset();
    test.RunFor(5s);
    EXPECT_EQ(log, std::vector<std::string>({"tick 0", "owner destroyed"}));
}

TEST(Task, DestroyingTheOwnerFromInsideItsOwnTaskIsSafe)
{
    TestLoop test;
    std::vector<std::string> log;
    auto owner = std::make_unique<Owner>(log);
    owner->Tasks.Start(Owner::Tick(owner.get(), &owner));
    test.RunFor(5s);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(log, std::vector<std::string>({"tick 0", "tick 1", "owner destroyed"}));
    EXPECT_TRUE(test.Console.Errors.empty());
}

TEST(Task, CancellingAWaiterLeavesTheAwaitedTaskAlone)
{
    TestLoop test;
    CompletionSource<int> source;
    auto shared = source.GetTask();
    auto waiter = [](Task<int>* awaited) -> Task<int> { co_return co_await *awaited; }(&shared);
    // The waiter is destroyed while it is still registered with the source. Setting the result
    // must then skip it and still complete the shared task.
    waiter.Reset();
    EXPECT_TRUE(source.TrySetResult(4));
    ASSERT_TRUE(shared.IsCompleted());
    EXPECT_EQ(shared.Result(), 4);
}

TEST(Task, AnErrorThatNobodyHandlesIsLoggedAndTheLoopGoesOn)
{
    TestLoop test;
    std::vector<std::string> log;
    TaskScope scope;
    scope.Start(Fail(0.1s));
    scope.Start(AppendAfterDelay(&log, "later", 0.5s));
    // The handler throws in each of about 60 frames in the second. More than 50 logged errors show
    // that it stays registered after a failure, while the broken task is reported exactly once.
    auto handler =
        test.Loop.OnFrame(FramePhase::Update, [] { throw std::runtime_error("frame handler broke"); });
    test.RunFor(1s);
    EXPECT_EQ(log, std::vector<std::string>({"later"}));
    auto& errors = test.Console.Errors;
    EXPECT_EQ(
        std::count_if(errors.begin(), errors.end(),
            [](const auto& e) { return e.find("<InvalidOperationException> broken") != std::string::npos; }),
        1);
    EXPECT_GT(std::count_if(errors.begin(), errors.end(),
                  [](const auto& e) { return e.find("frame handler broke") != std::string::npos; }),
        50);
    EXPECT_EQ(scope.Count(), 0u);
}

TEST(Task, CompletionSourceResumesEveryWaiterOnce)
{
    TestLoop test;
    CompletionSource<std::string> source;
    auto first = source.GetTask();
    auto second = source.GetTask();
    EXPECT_TRUE(source.TrySetResult("done"));
    EXPECT_FALSE(source.TrySetResult("again"));
    // No frame has run since the result was set: waiting tasks complete at once, and the refused
    // "again" changes nothing.
    EXPECT_EQ(first.Result(), "done");
    EXPECT_EQ(second.Result(), "done");
    auto late = source.GetTask();
    EXPECT_EQ(late.Result(), "done");
}

TEST(Task, TimeoutCancelsTheSlowTaskInGameTime)
{
    TestLoop test;
    std::vector<std::string> log;
    auto fast = Timeout(AddAfterDelay(2, 3, 1s), 2s);
    // The limit is 2 s of game time, and 0.5 s of it is left when the pause begins. Five paused
    // seconds use none of it; the next second goes past it.
    auto slow = Timeout(AppendAfterDelay(&log, "slow", 3s), 2s);
    test.RunFor(1.5s);
    ASSERT_TRUE(fast.IsCompleted());
    EXPECT_EQ(fast.Result(), 5);
    test.Loop.SetTimeScale(0);
    test.RunFor(5s);
    EXPECT_FALSE(slow.IsCompleted());
    test.Loop.SetTimeScale(1);
    test.RunFor(1s);
    ASSERT_TRUE(slow.IsFaulted());
    EXPECT_THROW(slow.Result(), TimeoutException);
    // This takes game time past the 3 s at which the slow task would have written, so an empty log
    // proves it was cancelled, not just abandoned.
    test.RunFor(3s);
    EXPECT_TRUE(log.empty());
}

TEST(Task, WhenAllWaitsForEveryTask)
{
    TestLoop test;
    std::vector<std::string> log;
    auto all = WhenAll(AppendAfterDelay(&log, "b", 0.5s), AppendAfterDelay(&log, "a", 0.2s));
    test.RunFor(0.3s);
    EXPECT_FALSE(all.IsCompleted());
    test.RunFor(0.3s);
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_EQ(log, std::vector<std::string>({"a", "b"}));
}

TEST(Task, WaitUntilTestsOncePerFrame)
{
    TestLoop test;
    int frames = 0;
    auto counter = test.Loop.OnFrame(FramePhase::Update, [&] { ++frames; });
    auto task = [](int* count) -> Task<> {
        auto reached = [count] { return *count >= 3; };
        co_await WaitUntil(reached);
    }(&frames);
    // Three frames bring the count to 3, yet the task completes only in the fourth, the first
    // frame to begin with the count already there.
    test.RunFrames(3);
    EXPECT_FALSE(task.IsCompleted());
    test.RunFrames(1);
    EXPECT_TRUE(task.IsCompleted());
}

TEST(MainLoop, PostedActionsFromOtherThreadsRunInOrderOnTheNextFrame)
{
    TestLoop test;
    std::vector<int> order;
    // The join comes before any check, so all 100 posts are in the queue and two threads never
    // touch the list at once.
    std::thread([&] {
        for (int i = 0; i < 100; ++i)
            test.Loop.Post([&order, i] { order.push_back(i); });
    }).join();
    EXPECT_TRUE(order.empty());
    test.RunFrames(1);
    ASSERT_EQ(order.size(), 100u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST(MainLoop, AWaitOfOneSecondTakesSixtyFramesWheneverItStarts)
{
    TestLoop test;
    for (int wait = 0; wait < 240; ++wait) {
        bool fired = false;
        auto timer = test.Loop.AfterGameTime(1s, [&] { fired = true; });
        int frames = 0;
        // The limit of 70 ends the loop if the timer never fires, and the check on 60 then fails.
        while (!fired && frames < 70) {
            test.RunFrames(1);
            ++frames;
        }
        ASSERT_EQ(frames, 60) << "wait " << wait;
        // One extra frame shifts the next start, so the 240 waits begin at different sums of 1/60
        // s, where rounding could otherwise make a wait one frame shorter or longer.
        test.RunFrames(1);
    }
}

TEST(MainLoop, TellsASleepingProgramWhenSomethingFallsDue)
{
    TestLoop test;
    EXPECT_EQ(test.Loop.RealTimeUntilDue(), std::nullopt) << "nothing pending";

    auto real = test.Loop.AfterRealTime(2s, [] {});
    auto game = test.Loop.AfterGameTime(1s, [] {});
    EXPECT_NEAR(test.Loop.RealTimeUntilDue()->count(), 1.0, 1e-9);
    // One second of game time at half speed takes 1 / 0.5 = 2 s of real time.
    test.Loop.SetTimeScale(0.5);
    EXPECT_NEAR(test.Loop.RealTimeUntilDue()->count(), 2.0, 1e-9) << "game time runs at half speed";
    test.Loop.SetTimeScale(0);
    EXPECT_NEAR(test.Loop.RealTimeUntilDue()->count(), 2.0, 1e-9) << "paused: only real time runs";
    real.Cancel();
    EXPECT_EQ(test.Loop.RealTimeUntilDue(), std::nullopt) << "a paused game-time timer is not due";

    test.Loop.SetTimeScale(1);
    auto next = test.Loop.NextFrame([] {});
    EXPECT_EQ(test.Loop.RealTimeUntilDue(), Seconds(0));
    next.Cancel();
    test.Loop.Post([] {});
    EXPECT_EQ(test.Loop.RealTimeUntilDue(), Seconds(0)) << "a posted action runs next frame";
}

TEST(MainLoop, ATimerNeverFiresInTheFrameThatScheduledIt)
{
    TestLoop test;
    int fired = 0;
    TimerHandle chained;
    auto first = test.Loop.NextFrame([&] {
        ++fired;
        // Even with no delay the timer waits for the next frame. Otherwise a callback that
        // schedules itself again could keep one frame going for ever.
        chained = test.Loop.AfterGameTime(0s, [&] { ++fired; });
    });
    test.RunFrames(1);
    EXPECT_EQ(fired, 1);
    test.RunFrames(1);
    EXPECT_EQ(fired, 2);

    auto cancelled = test.Loop.AfterGameTime(0.1s, [&] { ++fired; });
    cancelled.Cancel();
    test.RunFor(1s);
    EXPECT_EQ(fired, 2);
}

namespace {

struct Reply {
    bool Resolved = false;
};

// The shared pointer is taken by value, so the coroutine and its condition each keep the reply
// alive while they wait.
Task<> WaitResolved(std::shared_ptr<Reply> reply)
{
    auto resolved = [reply] { return reply->Resolved; };
    co_await WaitUntil(resolved);
}

/// Ends inside the frame callback of an inner wait, with its parameters and a subscription that
/// shares them still alive: the scope frees it while the callback's chain is on the stack.
Task<> LoadWithReply(std::shared_ptr<Reply> reply, Subject<int>* states)
{
    Subscription outcomes;
    try {
        // The handler shares the reply too, so it lives at least until this subscription and the
        // coroutine's parameter are both gone.
        outcomes = states->Subscribe([reply](int) { reply->Resolved = true; });
        co_await Timeout(WaitResolved(reply), std::chrono::seconds(10));
    } catch (const TimeoutException&) {
        reply->Resolved = false;
    }
    outcomes.Dispose();
}

} // namespace

TEST(Task, AScopedTaskThatEndsInsideAnInnerWaitKeepsItsParametersToTheEnd)
{
    TestLoop test;
    Subject<int> states;
    auto reply = std::make_shared<Reply>();
    std::weak_ptr<Reply> watched = reply;
    TaskScope scope;
    // The test gives up its own reference here. The weak pointer can then expire only when the
    // task, its inner wait and its subscription have all let go.
    scope.Start(LoadWithReply(std::move(reply), &states));
    test.RunFrames(2);
    EXPECT_FALSE(watched.expired());
    // Marks the reply as resolved, and the inner wait notices it in one of the next two frames.
    // The outer task then ends from within that wake-up, and the scope must free it without
    // pulling the parameters away too early.
    states.OnNext(1);
    test.RunFrames(2);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_TRUE(watched.expired());
}
