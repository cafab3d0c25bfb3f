/*
 * Sends requests through the bus and the bridge into a recording host, then feeds JSON text back
 * as the host would. A reply finds its request by the id that went out with it, while other
 * messages go to the subscribers whose pattern matches. Text handed to the bridge waits until the
 * loop runs a frame, so a test must run one before it looks at the outcome.
 */
#include "Messaging/ClientInfo.h"
#include "Messaging/FlutterTMBridge.h"
#include "Messaging/IHostChannel.h"
#include "Messaging/LocalUser.h"
#include "Messaging/MessagingExceptions.h"
#include "Messaging/TopicMessage.h"
#include "Messaging/TopicMessageBus.h"
#include "Messaging/TopicMessageSerializer.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Support/Fakes.h"
#include "Support/RecordingHostChannel.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

/// The bus over the real bridge, with the host on the other side of a channel.
struct BusFixture : ::testing::Test {
    // Members are built from top to bottom and destroyed in reverse. The serializer, bridge and
    // bus are each constructed from members above them, so the order must stay.
    TestLoop Test;
    RemoteCapture Remote;
    LocalUser User;
    ClientInfo Client;
    TopicMessageSerializer Serializer {User, Client};
    RecordingHostChannel Host;
    FlutterTMBridge Bridge {Host, Serializer, Test.Loop};
    TopicMessageBus Bus {Bridge};

    /// The host answers the last request it was sent.
    void Reply(int code, const std::string& topic = "CLIENT.MATCH")
    {
        // The request's own id goes back as "replyid", which is what pairs the two. Something must
        // have been sent before, as back() on an empty list is undefined.
        auto requestId = Host.Sent.back()["requestid"].get<std::string>();
        Deliver(ToJsonText(Json {{"topic", topic}, {"key", "GET"}, {"code", code}, {"replyid", requestId}}));
    }
    void Deliver(const std::string& json)
    {
        Bridge.ReceiveTopicMessage(json);
        Test.RunFrames(1);
    }
};

} // namespace

TEST_F(BusFixture, ARequestCompletesWithItsOwnReplyWhichNoSubscriberSees)
{
    // The widest pattern is subscribed, so an empty list at the end proves that the reply went to
    // the request alone.
    std::vector<std::string> seen;
    auto everything =
        Bus.IncomingMessages("*", "*").Subscribe([&](const TopicMessagePtr& m) { seen.push_back(m->Key()); });
    auto first = Bus.RequestReply(TopicMessage("CLIENT.MATCH", "GET"));
    auto second = Bus.RequestReply(TopicMessage("CLIENT.MATCH", "GET"));
    ASSERT_EQ(Host.Sent.size(), 2u);
    EXPECT_NE(Host.Sent[0]["requestid"], Host.Sent[1]["requestid"]);

    Reply(0); // answers the second request only
    EXPECT_FALSE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result()->ReplyId(), Host.Sent[1]["requestid"].get<std::string>());
    EXPECT_TRUE(seen.empty());
}

TEST_F(BusFixture, AFailedReplyFailsTheRequestWithItsStatus)
{
    auto conflict = Bus.RequestReply(TopicMessage("CLIENT.MATCH", "SET"));
    Reply(409);
    EXPECT_THROW(conflict.Result(), TopicMessageFailureException);
    // Status 499 has its own exception type, so a caller can tell a lost connection from a refusal
    // such as 409.
    auto offline = Bus.RequestReply(TopicMessage("CLIENT.MATCH", "SET"));
    Reply(499);
    EXPECT_THROW(offline.Result(), NoConnectionMessagingException);
}

TEST_F(BusFixture, NoReplyInNineSecondsOfGameTimeIsATimeoutAndALateReplyIsDropped)
{
    auto request = Bus.RequestReply(TopicMessage("CLIENT.MATCH", "GET"));
    Test.Loop.SetTimeScale(0); // unfocused: the clock of the time-out stands still
    // Twenty seconds pass on the loop with the game clock stopped, and none of them count towards
    // the limit of nine. The 9.1 s after the scale is back at 1 do.
    Test.RunFor(20s);
    EXPECT_FALSE(request.IsCompleted());
    Test.Loop.SetTimeScale(1);
    Test.RunFor(9.1s);
    ASSERT_TRUE(request.IsFaulted());
    EXPECT_THROW(request.Result(), TimeoutException);

    std::vector<TopicMessagePtr> seen;
    auto everything =
        Bus.IncomingMessages("*", "*").Subscribe([&](const TopicMessagePtr& m) { seen.push_back(m); });
    // The id belongs to the request that has already timed out, so nobody waits for this reply. It
    // ends as a console line and is not passed on, even to a subscriber of everything.
    Reply(0);
    EXPECT_TRUE(seen.empty());
    ASSERT_FALSE(Test.Console.Lines.empty());
    EXPECT_EQ(
        Test.Console.Lines.back().rfind("RequestReplyHandler: Completer Missing CLIENT.MATCH:GET ", 0), 0u);
}

TEST_F(BusFixture, HostTextIsHandledOnTheMainThreadInOrder)
{
    // This text is static and outlives a test, so it is cleared to make the check before the frame
    // meaningful.
    Remote::LastIncomingRawTM.clear();
    std::vector<std::string> keys;
    auto subscription = Bus.IncomingMessages("CLIENT.GAME_UI", "*").Subscribe([&](const TopicMessagePtr& m) {
        keys.push_back(m->Key());
    });
    std::thread host([&] {
        for (int i = 0; i < 50; ++i)
            Bridge.ReceiveTopicMessage(
                ToJsonText(Json {{"topic", "CLIENT.GAME_UI"}, {"key", std::to_string(i)}}));
    });
    // After the join all 50 texts are handed over, yet no subscriber has run. That keeps
    // subscribers off the host's thread, and lets them use plain data such as this list without a
    // lock.
    host.join();
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(Remote::LastIncomingRawTM, "");
    // A single frame works off the whole queue, not one message per frame.
    Test.RunFrames(1);
    ASSERT_EQ(keys.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(keys[i], std::to_string(i));
    // The raw text is set as a message is handled, not as it arrives, so it now holds the last
    // one, 49.
    EXPECT_NE(Remote::LastIncomingRawTM.find("\"49\""), std::string::npos);
}

TEST_F(BusFixture, ASubscribersErrorEndsOnlyItsOwnDelivery)
{
    std::vector<std::string> heard;
    // The failing subscriber comes first, so its exception would be the one to cut off the other.
    // It also stays subscribed after throwing: two messages give four entries and two console
    // errors.
    auto failing = Bus.IncomingMessages("*", "*").Subscribe([&](const TopicMessagePtr& m) {
        heard.push_back("failing " + m->Key());
        throw Exception("Invalid AI Match format in LOAD_AI_GAME");
    });
    auto other = Bus.IncomingMessages("*", "*").Subscribe(
        [&](const TopicMessagePtr& m) { heard.push_back("other " + m->Key()); });
    Deliver(R"({"topic":"CLIENT.GAME_UI","key":"A"})");
    Deliver(R"({"topic":"CLIENT.GAME_UI","key":"B"})");
    EXPECT_EQ(heard, std::vector<std::string>({"failing A", "other A", "failing B", "other B"}));
    EXPECT_EQ(Test.Console.Errors.size(), 2u);
}

TEST_F(BusFixture, UnreadableTextIsDroppedWithAWarningAndDisposedBusDeliversNothing)
{
    int heard = 0;
    auto subscription = Bus.IncomingMessages("*", "*").Subscribe([&](const TopicMessagePtr&) { ++heard; });
    Deliver("{broken");
    // One bad text leaves two records, and the second is the bridge's own, with the raw text in
    // its detail.
    ASSERT_EQ(Remote.Records.size(), 2u);
    EXPECT_EQ(Remote.Records[1].Origin, "FlutterTMBridge");
    EXPECT_EQ(Remote.Records[1].Type, "ReceiveTopicMessage");
    EXPECT_EQ(Remote.Records[1].Detail, "TM is null: {broken");

    // A reply that no request waits for does not reach subscribers when it comes in through the
    // mock entry either.
    Bus.MockMessageReceived(TopicMessage::FromJson(R"({"topic":"T","key":"K","replyid":"r"})").ValueUnsafe());
    EXPECT_EQ(heard, 0);
    Bus.Dispose();
    Deliver(R"({"topic":"CLIENT.GAME_UI","key":"A"})");
    EXPECT_EQ(heard, 0);
}
