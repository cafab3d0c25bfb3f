/*
 * Steps coroutines that answer or throw after a set delay through a TestLoop, and checks what the
 * server clock and the activity state make of them. Both classes hand the wrapped task's result or
 * exception on to the caller, so each test checks the outcome as well as the side effect.
 */
#include "Messaging/Network/NetworkActivity.h"
#include "Messaging/Network/ServerTime.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

Task<Option<int>> AnswerAfter(Seconds delay, Option<int> answer)
{
    co_await DelayRealTime(delay);
    co_return answer;
}

Task<int> FailAfter(Seconds delay)
{
    co_await Delay(delay);
    throw Exception("offline");
}

} // namespace

TEST(ServerTime, TakesOnlySamplesMorePreciseThanTheLastMovingTheStampBackByItsAccuracy)
{
    TestLoop test;
    ServerTime serverTime(test.Loop);
    EXPECT_EQ(serverTime.Time(), test.Loop.UtcNow());

    serverTime.RegisterServerTime(test.Loop.UtcNow() + 60s, 2s);
    // The 60 s stamp less its 2 s accuracy gives 58 s.
    EXPECT_EQ(serverTime.Time() - test.Loop.UtcNow(), 58s);
    serverTime.RegisterServerTime(test.Loop.UtcNow() + 120s, 2s); // not more precise: ignored
    EXPECT_EQ(serverTime.Time() - test.Loop.UtcNow(), 58s);
}

TEST(ServerTime, CalibratesOnAFetchWithHalfItsRoundTrip)
{
    TestLoop test;
    ServerTime serverTime(test.Loop);
    const auto sent = test.Loop.UtcNow();
    auto fetch =
        serverTime.Calibrate<int>(AnswerAfter(0.3s, 1), [&](int) { return Option<UtcTime>(sent + 60s); });
    test.RunFor(0.35s);
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_EQ(fetch.Result(), Option<int>(1));
    EXPECT_NEAR(serverTime.Accuracy().count(), 150, 10);
    const auto offset = std::chrono::duration<double>(serverTime.Time() - test.Loop.UtcNow()).count();
    // The stamp is registered about 0.3 s after it was taken, so it is 59.7 s ahead by then. Half
    // the round trip, 0.15 s, comes off as accuracy and leaves 59.55 s.
    EXPECT_NEAR(offset, 60 - 0.3 - 0.15, 0.03);

    // The delay is a parameter, not a capture: the coroutine keeps its parameters, while captures
    // would die with this temporary lambda.
    auto failed = serverTime.Calibrate<int>(
        [](Seconds delay) -> Task<Option<int>> {
            co_await Delay(delay);
            throw Exception("offline");
        }(0.01s),
        [&](int) { return Option<UtcTime>(sent); });
    test.RunFor(0.1s);
    EXPECT_THROW(failed.Result(), Exception);
    EXPECT_NEAR(std::chrono::duration<double>(serverTime.Time() - test.Loop.UtcNow()).count(), offset, 1e-6);
}

TEST(NetworkActivity, StaysActiveUntilTheLastOverlappingOperationEnds)
{
    TestLoop test;
    RemoteCapture remote;
    NetworkActivity activity;
    std::vector<std::string> states;
    auto subscription = activity.OnStateChanges().Subscribe([&](const NetworkActivity::StatePtr& state) {
        states.push_back(dynamic_cast<const NetworkActivity::Active*>(state.get()) ? "Active" : "Inactive");
    });
    auto a = activity.RegisterOperation(AnswerAfter(1s, 1));
    auto b = activity.RegisterOperation(FailAfter(2s));
    test.RunFor(1.5s);
    // Subscribing yields the current state, then both registrations and the end of the first
    // operation each report Active.
    EXPECT_EQ(states, std::vector<std::string>({"Inactive", "Active", "Active", "Active"}));
    test.RunFor(1s);
    EXPECT_EQ(states.back(), "Inactive");
    EXPECT_THROW(b.Result(), Exception);

    auto cancelled = activity.RegisterOperation(AnswerAfter(5s, 1));
    // Dropping an unfinished task has to count as its end, or the state would stay Active.
    cancelled.Reset();
    EXPECT_EQ(states.back(), "Inactive");
    EXPECT_TRUE(remote.Records.empty());
}
