/*
 * Pins down how the in-memory HTTP double behaves. Scripted and unknown addresses are answered
 * when the loop runs its next frame, while held ones wait for a release or for their task to be
 * dropped.
 */
#include "Support/Fakes.h"
#include "Support/MemoryHttp.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using Testing::MemoryHttp;
using Testing::TestLoop;

TEST(MemoryHttp, AnswersScriptedAddressesInTheNextFrame)
{
    TestLoop test;
    MemoryHttp http;
    http.Respond("https://cdn.test/1", HttpResponse::WithStatus(200, "png"));

    auto scripted = http.Send(HttpRequest::Get("https://cdn.test/1"));
    // Nothing was scripted for this address, so it ends as a 404 instead of staying pending.
    auto unscripted = http.Send(HttpRequest::PostJson("https://api.test/health/warning", "{}"));
    EXPECT_FALSE(scripted.IsCompleted());
    EXPECT_EQ(http.Pending(), 2);

    test.RunFrames(1);
    ASSERT_TRUE(scripted.IsCompleted());
    EXPECT_EQ(scripted.Result().Body, "png");
    EXPECT_EQ(unscripted.Result().Status, 404);
    ASSERT_EQ(http.Requests.size(), 2u);
    EXPECT_EQ(http.Requests[1].Body, "{}");
    EXPECT_EQ(http.Pending(), 0);
}

TEST(MemoryHttp, HeldRequestsWaitUntilReleasedOrDropped)
{
    TestLoop test;
    MemoryHttp http;
    http.Hold("https://cdn.test/slow");

    auto released = http.Send(HttpRequest::Get("https://cdn.test/slow"));
    auto dropped = http.Send(HttpRequest::Get("https://cdn.test/slow"));
    test.RunFrames(100);
    EXPECT_FALSE(released.IsCompleted());
    EXPECT_EQ(http.Pending(), 2);

    // Overwriting the task drops it and cancels its request, so the release below finds one
    // request, not two.
    dropped = {};
    EXPECT_EQ(http.Cancelled(), 1);
    EXPECT_EQ(http.Release("https://cdn.test/slow", HttpResponse::WithStatus(204)), 1);
    // No frame ran since the release, which therefore completes the task itself.
    ASSERT_TRUE(released.IsCompleted());
    EXPECT_EQ(released.Result().Status, 204);
    EXPECT_EQ(http.Pending(), 0);
    EXPECT_EQ(http.Cancelled(), 1);
}

} // namespace
} // namespace Kavelo
