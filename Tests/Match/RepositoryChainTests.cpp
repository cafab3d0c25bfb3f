/*
 * Drives one CompleteTurn call through the full stack of wrappers and checks the order of its side
 * effects. The scripted bus, the publish status and the activity indicator append short words to
 * one shared list, Effects, so a single comparison shows which came first. Answer scripts the
 * host's reply code before the turn is completed, and running the loop then lets the reply and any
 * retries happen.
 */
#include "BlocFixtures.h"
#include "Match/Blocs/MatchBloc.h"
#include "Match/Blocs/PublishStatusBloc.h"
#include "Match/Repositories/NetworkActivityMatchRepositoryWrapper.h"
#include "Match/Repositories/PublishStatusMatchRepositoryWrapper.h"
#include "Match/Repositories/ServerTimeMatchRepositoryWrapper.h"
#include "Match/Simulated/SampleMatches.h"
#include "Match/Simulated/TestUtility.h"
#include "Messaging/Network/NetworkActivity.h"
#include "Messaging/Network/ServerTime.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

/// The multiplayer edition's repository as its root builds it: network activity around publish
/// status around server-time calibration around the repository over the real bus and a scripted host.
struct RepositoryChain : ::testing::Test {
    TestLoop Test;
    RemoteCapture Remote;
    std::vector<std::string> Effects;
    // Members are built top to bottom and destroyed in reverse, so a wrapper must stay below
    // whatever it refers to: the send callback writes to Effects, and WithServerTime needs Bus and
    // Clock.
    std::unique_ptr<MockMatchRepository> Bus = MatchTestUtility::CreateMockMatchRepo(
        0.1f, nullptr, [this](const TopicMessage& m) { Effects.push_back("sent " + m.Key()); });
    ServerTime Clock {Test.Loop};
    MatchBloc Matches;
    PublishStatusBloc PublishStatus {Matches, Bus->AppStateLogger};
    NetworkActivity Activity;
    ServerTimeMatchRepositoryWrapper WithServerTime {Bus->Repository, Clock};
    PublishStatusMatchRepositoryWrapper WithPublishStatus {WithServerTime, PublishStatus};
    NetworkActivityMatchRepositoryWrapper Repository {WithPublishStatus, Activity};
    // Declared last so that the subscriptions end first, while Effects and the observed objects
    // still exist.
    Disposables Watching;

    void SetUp() override
    {
        CasualShape shape;
        shape.Uuid = "m1";
        Matches.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(Casual(shape)));
        // Skip(1) drops the first state delivered, so Effects holds just the changes the test
        // causes.
        Watching +=
            Activity.OnStateChanges().Skip(1).Subscribe([this](const NetworkActivity::StatePtr& state) {
                Effects.push_back(
                    dynamic_cast<const NetworkActivity::Active*>(state.get()) ? "active" : "inactive");
            });
        Watching += PublishStatus.OnStateChanges().Skip(1).Subscribe(
            [this](const PublishStatusBloc::StatePtr& state) {
                if (dynamic_cast<const PublishStatusBloc::Pending*>(state.get()))
                    Effects.push_back("pending");
                else if (dynamic_cast<const PublishStatusBloc::Published*>(state.get()))
                    Effects.push_back("published");
                else if (dynamic_cast<const PublishStatusBloc::Error*>(state.get()))
                    Effects.push_back("failed");
            });
    }

    void Answer(const std::string& key, int code)
    {
        Bus->Tmb.Bridge.ReplaceRequestReplyResponder(
            "CLIENT.MATCH", key, [code](const TopicMessage& request) {
                // The reply returns the request's match uuid and varies only in its code: 0 counts
                // as success here, 423 as a failure.
                return TopicMessage(request.Topic(), request.Key(), 0, code, {}, {}, request.MatchUuid());
            });
    }
};

} // namespace

TEST_F(RepositoryChain, ATurnLeavesBeforeItIsMarkedSentAndTheIndicatorFollowsTheWholeSend)
{
    Answer("MOVE", 0);
    auto match = std::make_shared<const TopicMessageMultiplayerMatch>(SampleMatches::CasualMatch("m1", 2));
    auto publish = Repository.CompleteTurn(match);
    // No loop time has passed yet: the innermost send happens inside the call itself, then the two
    // wrappers report, inner before outer.
    EXPECT_EQ(Effects, std::vector<std::string>({"sent MOVE", "pending", "active"}));
    // Long enough for the reply, which is delayed by 0.1 seconds.
    Test.RunFor(0.5s);
    ASSERT_TRUE(publish.IsCompleted());
    EXPECT_EQ(Effects, std::vector<std::string>({"sent MOVE", "pending", "active", "published", "inactive"}));
}

TEST_F(RepositoryChain, AFailedTurnIsAbsorbedIntoThePublishStatusAfterItsRetries)
{
    Answer("MOVE", 423);
    auto match = std::make_shared<const TopicMessageMultiplayerMatch>(SampleMatches::CasualMatch("m1", 2));
    auto publish = Repository.CompleteTurn(match);
    Test.RunFor(30s);
    ASSERT_TRUE(publish.IsCompleted());
    EXPECT_FALSE(publish.IsFaulted()); // the caller never sees a publishing failure
    // One first attempt plus three retries, within the 30 seconds run above.
    EXPECT_EQ(std::count(Effects.begin(), Effects.end(), "sent MOVE"), 4);
    EXPECT_EQ(Effects[Effects.size() - 2], "failed");
    EXPECT_EQ(Effects.back(), "inactive");
    // Four refused sends lead to a single remote report.
    EXPECT_EQ(Remote.Types(), std::vector<std::string>({"MatchRepository TopicMessageFailureException"}));
}
