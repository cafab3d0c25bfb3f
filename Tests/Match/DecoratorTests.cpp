/*
 * Tests the wrappers that stand around a match repository and add one concern each: network
 * activity, publish status and the server clock. A call goes from the outer wrapper down to the
 * fake repository, where its reply stays open until the test completes it, and the outcome travels
 * back up through the same wrappers. What a wrapper does to that outcome is therefore what the one
 * outside it sees, so their nesting matters.
 */
#include "BlocFakeRepository.h"
#include "BlocFixtures.h"
#include "Match/Conversion/MatchConversion.h"
#include "Match/Repositories/NetworkActivityMatchRepositoryWrapper.h"
#include "Match/Repositories/PublishStatusMatchRepositoryWrapper.h"
#include "Match/Repositories/ServerTimeMatchRepositoryWrapper.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

// A casual match at step 3 in its wire form. The stamp is set after the conversion, and by default
// the record has none.
TopicMessageMultiplayerMatchRef Shape(Option<UtcTime> serverTime = Nothing {})
{
    auto tm = MatchConversion::ToTopicMessageMatch(*Casual({.Step = 3}), Nothing {});
    tm.ServerTime = serverTime;
    return std::make_shared<const TopicMessageMultiplayerMatch>(std::move(tm));
}

bool IsActive(const NetworkActivity& activity)
{
    return dynamic_cast<const NetworkActivity::Active*>(activity.CurrentState().get()) != nullptr;
}

TEST(NetworkActivityMatchRepositoryWrapper, IsActiveWhileAMultiplayerPublishIsOnItsWay)
{
    TestLoop test;
    MemoryTrail trail;
    MatchBloc matches;
    matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(Casual()));
    FakeMatchRepository repository;
    PublishStatusBloc status(matches, trail);
    // The activity wrapper is outside the publish status wrapper and so sees the result after
    // failures have been absorbed.
    PublishStatusMatchRepositoryWrapper publishStatus(repository, status);
    NetworkActivity activity;
    NetworkActivityMatchRepositoryWrapper outer(publishStatus, activity);

    // The reply to this save is left open, so the inactive state below does not come from a call
    // that has already finished.
    auto save = outer.UpdateMatch(std::make_shared<const TopicMessageAIMatch>(
        MatchConversion::ToTopicMessageMatch(*Computer(), Nothing {}, LocalUuid)));
    EXPECT_FALSE(IsActive(activity)); // a computer save is not tracked

    auto set = outer.UpdateMatch(Shape());
    EXPECT_TRUE(IsActive(activity));
    // Even a failed publish ends the activity: the publish status absorbs the failure.
    repository.Calls.back().Reply.TrySetException(std::make_exception_ptr(TimeoutException()));
    EXPECT_FALSE(IsActive(activity));
    ASSERT_TRUE(set.IsCompleted());
    EXPECT_FALSE(set.IsFaulted());
}

TEST(ServerTimeMatchRepositoryWrapper, LearnsTheServerClockFromPushedAndFetchedMatches)
{
    TestLoop test;
    FakeMatchRepository repository;
    ServerTime serverTime(test.Loop);
    ServerTimeMatchRepositoryWrapper wrapper(repository, serverTime);

    // A pushed match offers its stamp even when nobody else takes it.
    repository.Pushed.OnNext(Shape(test.Loop.UtcNow() + 60s));
    // A pushed stamp 60 s ahead moves the clock by 58 s, not 60: 2 s are held back, the same
    // figure Accuracy() reports below.
    EXPECT_EQ(serverTime.Time() - test.Loop.UtcNow(), 58s);

    auto failed = wrapper.FetchMultiplayerMatch("m-1");
    repository.FetchReplies.back().TrySetException(std::make_exception_ptr(TimeoutException()));
    EXPECT_TRUE(failed.IsFaulted());
    // A failed fetch carries no stamp and leaves the accuracy at 2 s.
    EXPECT_EQ(serverTime.Accuracy(), 2s);

    auto fetch = wrapper.FetchMultiplayerMatch("m-1");
    // The reply comes 0.3 s after the request. This short round trip narrows the estimate to
    // better than the 2 s of a pushed match.
    test.RunFor(0.3s);
    repository.FetchReplies.back().TrySetResult(
        Option<TopicMessageMultiplayerMatchRef>(Shape(test.Loop.UtcNow())));
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_TRUE(fetch.Result().IsSomething());
    EXPECT_LT(serverTime.Accuracy(), 2s);

    // After Dispose the wrapper no longer listens, so a further pushed stamp leaves the accuracy
    // as it was.
    wrapper.Dispose();
    const auto accuracy = serverTime.Accuracy();
    repository.Pushed.OnNext(Shape(test.Loop.UtcNow()));
    EXPECT_EQ(serverTime.Accuracy(), accuracy);
}

} // namespace
} // namespace Kavelo
