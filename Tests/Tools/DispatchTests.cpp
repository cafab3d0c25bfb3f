/*
 * Drives the retry helpers through failing operations on a simulated game clock and checks when
 * attempts start and which error ends the run. An Operation notes the clock at each attempt,
 * RetryAsync decides whether to wait and try again, and RunFor moves the clock on. TestLoop has to
 * come first in a test, because attempts read MainLoop::Current() and the first one runs inside
 * the RetryAsync call. RetryOptions takes the number of attempts, the base delay in seconds, the
 * exponential switch and the time budget in seconds, where 0 means no budget.
 */
#include "Runtime/Errors.h"
#include "Support/Fakes.h"
#include "Tools/Retry/Dispatch.h"
#include "Tools/Time/GamePauser.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

/// An operation that records the game time of each attempt, fails after a while until the attempt
/// numbered SucceedAt, and then gives 42.
struct Operation {
    std::vector<double> Starts;
    Seconds FailAfter {0};
    // Attempts are numbered from 1, so the default 0 matches none of them and the operation fails
    // each time.
    int SucceedAt = 0;

    // A static coroutine that takes a pointer keeps its own copy of that pointer across the
    // co_await. The Operation must stay in place until the task ends, so the tests declare it
    // before the task.
    static Task<int> Attempt(Operation* self)
    {
        self->Starts.push_back(MainLoop::Current().GameTime().count());
        const int number = int(self->Starts.size());
        // Without a delay the attempt fails before it ever suspends, which lets some tests read
        // the failure without running the loop.
        if (self->FailAfter > Seconds(0))
            co_await Delay(self->FailAfter);
        if (number == self->SucceedAt)
            co_return 42;
        throw TimeoutException("attempt " + std::to_string(number));
    }
    std::function<Task<int>()> Function()
    {
        return [this] { return Attempt(this); };
    }
};

// A task that is still running also gives "no failure", the same as one that succeeded.
std::string FailureOf(Task<int>& task)
{
    return task.IsFaulted() ? ErrorMessage(task.Error()) : "no failure";
}

void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected)
{
    // The size is asserted first because a shorter expected list would be read past its end. A
    // failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 0.05) << "attempt " << i + 1;
}

} // namespace

TEST(RetryOptions, DelaysDoubleWithExponentialBackoff)
{
    // The exponential delay is 500 ms times 2 to the power of iteration - 1, so iteration 3 gives
    // 500 * 4 = 2000. Iterations count from 1.
    const struct {
        bool Exponential;
        int Iteration;
        int Milliseconds;
    } cases[] = {{true, 1, 500}, {true, 2, 1000}, {true, 3, 2000}, {false, 1, 500}, {false, 3, 500}};
    for (const auto& [exponential, iteration, milliseconds] : cases)
        EXPECT_EQ(RetryOptions(4, 0.5f, exponential, 19).GetDelay(iteration).count(), milliseconds)
            << exponential << " " << iteration;
}

TEST(Dispatch, WaitsBetweenQuickFailuresAndRaisesTheLastOne)
{
    TestLoop test;
    Operation operation;
    std::vector<std::string> retried;
    auto task = Dispatch::RetryAsync(operation.Function(), RetryOptions(4, 0.5f, true, 19), nullptr,
        [&](const std::exception& error) { retried.push_back(error.what()); });
    EXPECT_EQ(operation.Starts.size(), 1u); // the first attempt is made at once
    test.RunFor(5s);
    // The waits of 0.5, 1 and 2 seconds add up to starts at 0, 0.5, 1.5 and 3.5.
    ExpectTimes(operation.Starts, {0, 0.5, 1.5, 3.5});
    EXPECT_EQ(FailureOf(task), "attempt 4");
    EXPECT_THROW(task.Result(), TimeoutException);
    // The callback hears a failure only when another attempt follows, so the fourth and last one
    // is missing here.
    EXPECT_EQ(retried, (std::vector<std::string> {"attempt 1", "attempt 2", "attempt 3"}));
}

TEST(Dispatch, GivesTheResultOfTheFirstSuccess)
{
    TestLoop test;
    Operation operation;
    operation.SucceedAt = 2;
    auto task = Dispatch::RetryAsync(operation.Function(), RetryOptions(4, 0.5f, true, 19));
    test.RunFor(2s);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_EQ(operation.Starts.size(), 2u);
}

TEST(Dispatch, TheBudgetEndsTheRunAfterTheWait)
{
    TestLoop test;
    Operation operation;
    // Attempt 1 fails at 9 s and attempt 2, started at 9.5 s, fails at 18.5 s, which is still
    // below the budget of 19. The one second wait ends at 19.5 s, past the budget, so no third
    // attempt starts and the second error is raised.
    operation.FailAfter = 9s;
    auto task = Dispatch::RetryAsync(operation.Function(), RetryOptions(4, 0.5f, true, 19));
    test.RunFor(19.3s);
    EXPECT_FALSE(task.IsCompleted()); // the test after the second failure still passed
    test.RunFor(0.5s);
    ExpectTimes(operation.Starts, {0, 9.5});
    EXPECT_EQ(FailureOf(task), "attempt 2");
}

TEST(Dispatch, StopsAtOnceWithOneAttemptOrARefusingFilter)
{
    TestLoop test;
    Operation single;
    auto once = Dispatch::RetryAsync(single.Function(), RetryOptions(1, 0.5f, true, 0));
    EXPECT_EQ(FailureOf(once), "attempt 1");

    Operation filtered;
    int retries = 0;
    auto refused = Dispatch::RetryAsync(
        filtered.Function(), RetryOptions(4, 0.5f, true, 0),
        [](const std::exception& error) { return dynamic_cast<const TimeoutException*>(&error) == nullptr; },
        [&](const std::exception&) { ++retries; });
    EXPECT_EQ(FailureOf(refused), "attempt 1");
    EXPECT_EQ(retries, 0);
}

TEST(Dispatch, ErrorsOfTheFilterAndOfOnRetryEndTheRun)
{
    TestLoop test;
    Operation a;
    // An error thrown by the filter or the callback replaces the operation's own error as the
    // result of the task.
    auto filterFails = Dispatch::RetryAsync(a.Function(), RetryOptions(4, 0.5f, false, 0),
        [](const std::exception&) -> bool { throw InvalidOperationException("filter broke"); });
    EXPECT_EQ(FailureOf(filterFails), "filter broke");

    Operation b;
    auto callbackFails = Dispatch::RetryAsync(b.Function(), RetryOptions(4, 0.5f, false, 0), nullptr,
        [](const std::exception&) { throw InvalidOperationException("callback broke"); });
    EXPECT_EQ(FailureOf(callbackFails), "callback broke");
}

TEST(Dispatch, WithoutABudgetOnlyTheAttemptsEndTheRun)
{
    TestLoop test;
    Operation operation;
    operation.FailAfter = 100s;
    auto task = Dispatch::RetryAsync(operation.Function(), RetryOptions(3, 1, false, 0));
    test.RunFor(303s, 0.5s);
    // Each round takes 100 s to fail and 1 s to wait, and the last failure comes at 302 s, inside
    // the 303 s that were run.
    ExpectTimes(operation.Starts, {0, 101, 202});
    EXPECT_EQ(FailureOf(task), "attempt 3");
}

TEST(Dispatch, APausedWaitStandsStillAndTheBudgetMayEndItOnResume)
{
    TestLoop test;
    Operation withBudget;
    Operation withoutBudget;
    // Both runs fail at once and are in their one second wait when the pause begins. Ten paused
    // seconds do not use up that wait, but they do count against the budget of 5, so after the
    // resume the first run ends and the second goes on to attempt 2.
    auto ended = Dispatch::RetryAsync(withBudget.Function(), RetryOptions(3, 1, false, 5));
    auto going = Dispatch::RetryAsync(withoutBudget.Function(), RetryOptions(3, 1, false, 0));
    GamePauser::Pause();
    test.RunFor(10s);
    EXPECT_EQ(withBudget.Starts.size(), 1u);
    EXPECT_EQ(withoutBudget.Starts.size(), 1u);
    EXPECT_FALSE(ended.IsCompleted());
    GamePauser::Resume();
    test.RunFor(1.5s);
    EXPECT_EQ(FailureOf(ended), "attempt 1");
    EXPECT_EQ(withBudget.Starts.size(), 1u);
    EXPECT_EQ(withoutBudget.Starts.size(), 2u);
}

TEST(Dispatch, RetriesOperationsThatRunDirectly)
{
    TestLoop test;
    int calls = 0;
    auto value = Dispatch::Retry(
        [&] {
            if (++calls < 2)
                throw TimeoutException("not yet");
            return std::string("done");
        },
        RetryOptions(3, 0.1f, false, 0));
    int actions = 0;
    // An action without a result gives a task too, and since it does not throw it runs once.
    auto action = Dispatch::Retry([&] { ++actions; }, RetryOptions(3, 0.1f, false, 0));
    test.RunFor(0.5s);
    EXPECT_EQ(value.Result(), "done");
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(action.IsCompleted());
    EXPECT_EQ(actions, 1);
}
