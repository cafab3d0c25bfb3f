#include "Match/Simulated/MockMatchBloc.h"
#include "Match/Simulated/TestUtility.h"
#include "Messaging/MessagingExceptions.h"
#include "Runtime/JsonFull.h"
#include "Support/Fakes.h"
#include "Tools/Bloc/Bloc.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

// Keeps the request's topic but takes its own key, so a test can tell from the key which responder
// answered.
TopicMessage Reply(const TopicMessage& request, int code, std::string_view key)
{
    return TopicMessage(request.Topic(), key, 0, code);
}

} // namespace

TEST(MockTopicMessageBridge, WithoutAScriptARequestComesBackAsItsOwnEchoAfterTheDelay)
{
    TestLoop test;
    auto tmb = TestUtility::CreateMockTMB(2);
    auto reply = tmb->Bus.RequestReply(TopicMessage("CLIENT.PING", "PING", 0, 0, {}, {}, "m1"));
    // The delay is 2 seconds: at 1.9 the reply is still open, at 2.1 it has arrived.
    test.RunFor(1.9s);
    EXPECT_FALSE(reply.IsCompleted());
    test.RunFor(0.2s);
    ASSERT_TRUE(reply.IsCompleted());
    EXPECT_EQ(reply.Result()->Key(), "PING");
    // The request was built without a reply id, yet its echo has one, so an id is assigned on the
    // way.
    EXPECT_FALSE(reply.Result()->ReplyId().empty());
    EXPECT_EQ(tmb->Bridge.PendingCount(), 0u);
}

TEST(MockTopicMessageBridge, TheFirstMatchingResponderInOrderAnswersAndIsCounted)
{
    TestLoop test;
    auto tmb = TestUtility::CreateMockTMB(0, [](MockTopicMessageBridge& bridge) {
        // Registration order decides, not how specific the key is: this wildcard comes first and
        // answers GET ahead of the exact entry below.
        bridge.AddRequestReplyResponder(
            "CLIENT.MATCH", "*", [](const TopicMessage& r) { return Reply(r, 0, "ANY"); });
        bridge.AddRequestReplyResponder(
            "CLIENT.MATCH", "GET", [](const TopicMessage& r) { return Reply(r, 404, "GOT"); });
        // The same topic and key a second time is refused with a console error and the earlier
        // responder stays. Had this one replaced it, the second request below would succeed
        // instead of failing with 404.
        bridge.AddRequestReplyResponder(
            "CLIENT.MATCH", "GET", [](const TopicMessage& r) { return Reply(r, 0, "DUP"); });
    });
    ASSERT_EQ(test.Console.Errors,
        std::vector<std::string> {"MockMessageBridge already contains a handler for CLIENT.MATCH:GET"});
    auto first = tmb->Bus.RequestReply(TopicMessage("CLIENT.MATCH", "GET"));
    // Even with a delay of 0 the answer needs the loop to run before Result() can be read.
    test.RunFrames(2);
    EXPECT_EQ(first.Result()->Key(), "ANY");
    EXPECT_EQ(tmb->Bridge.GetCount("CLIENT.MATCH", "*"), 1);
    EXPECT_EQ(tmb->Bridge.GetCount("CLIENT.MATCH", "GET"), 0);

    tmb->Bridge.RemoveRequestReplyHandler("CLIENT.MATCH", "*");
    auto second = tmb->Bus.RequestReply(TopicMessage("CLIENT.MATCH", "GET"));
    test.RunFrames(2);
    // The code 404 turns the reply into an exception when the result is read; the responder still
    // counts as used.
    EXPECT_THROW(second.Result(), TopicMessageFailureException);
    EXPECT_EQ(tmb->Bridge.GetCount("CLIENT.MATCH", "GET"), 1);
    // A removed responder has no count at all, whereas one that is registered but unused reports
    // 0, as GET did above.
    EXPECT_THROW(tmb->Bridge.GetCount("CLIENT.MATCH", "*"), ArgumentException);
}

TEST(MockTopicMessageBridge, OneWayMessagesReachTheConsoleAndTheHandlerOnly)
{
    TestLoop test;
    std::vector<std::string> sent;
    auto tmb =
        TestUtility::CreateMockTMB(0, nullptr, [&](const TopicMessage& m) { sent.push_back(m.Key()); });
    int delivered = 0;
    auto all = tmb->Bus.IncomingMessages("*", "*").Subscribe([&](const TopicMessagePtr&) { ++delivered; });
    // Topic and key are given in lower case and go out in upper case; the null data is written as
    // an empty object.
    tmb->Bus.SendMessage("client.game_ui", "exit_game", nullptr);
    EXPECT_EQ(sent, std::vector<std::string> {"EXIT_GAME"});
    // The subscription matches any topic and key, so 0 shows that sent messages do not loop back
    // as incoming ones.
    EXPECT_EQ(delivered, 0);
    ASSERT_FALSE(test.Console.Lines.empty());
    EXPECT_EQ(test.Console.Lines.back(),
        R"(Message sent: {"topic":"CLIENT.GAME_UI","key":"EXIT_GAME","ver":0,"code":0,"data":{},"mid":"","requestid":"","replyid":""})");
}

TEST(MatchTestUtility, TheChatRepositoryReadsWhatReachesItsScriptedBus)
{
    TestLoop test;
    auto chat = MatchTestUtility::CreateMockChatRepo(0, [](MockTopicMessageBridge& bridge) {
        bridge.AddRequestReplyResponder("CLIENT.CHAT", "*", [](const TopicMessage& r) { return r; });
    });
    // Creating the repository sends no chat request by itself.
    EXPECT_EQ(chat->Tmb.Bridge.GetCount("CLIENT.CHAT", "*"), 0);
    std::vector<ChatUnreadCount> heard;
    auto counts = chat->Repository.IncomingUnreadCount().Subscribe(
        [&](const std::vector<ChatUnreadCount>& c) { heard.insert(heard.end(), c.begin(), c.end()); });
    chat->Tmb.Bus.MockMessageReceived(std::make_shared<const TopicMessage>("CLIENT.CHAT", "UNREAD_COUNT", 0,
        0, std::string_view(), std::string_view(), std::string_view(), false,
        std::make_shared<const Data>(Data {{"c1", 2}, {"c2", 0}})));
    // An unread count of 0 is passed on like any other, so listeners can clear their display.
    EXPECT_EQ(heard, (std::vector<ChatUnreadCount> {{"c1", 2}, {"c2", 0}}));
}

TEST(AckTM, IsWrittenWithNullIds)
{
    // These ids are written as null, while ordinary messages write empty strings.
    EXPECT_EQ(AckTM::FromOk()->ToJson(),
        R"({"topic":"CLIENT.ACK","key":"OK","ver":0,"code":0,"data":{"service":"service"},"mid":null,"requestid":null,"replyid":null})");
    TestMatch match("m1", MatchType::Blitz);
    EXPECT_EQ(match.Type(), MatchType::Blitz);
    EXPECT_EQ(match.WinScoreLevel(), MatchWinScoreLevel::Medium);
}

TEST(MockMatchBloc, PublishesWhatTheTestSetsAndReadsItAsTheRealHolderDoes)
{
    MockMatchBloc bloc;
    std::vector<bool> heard;
    int transitions = 0;
    // Listens to the hook shared by blocs in general, to show that the mock publishes without
    // going through it.
    auto hook = Bloc<>::OnEvent.Subscribe(
        [&](const BlocObjectPtr&, const BlocObjectPtr&, const Option<BlocObjectPtr>&) { ++transitions; });
    auto matches = bloc.OnMatchChanges().Subscribe(
        [&](const MatchOption& match) { heard.push_back(match.IsSomething()); });
    EXPECT_EQ(bloc.CurrentMatch(), Nothing());

    auto active =
        std::make_shared<MatchBloc::ActiveMatch>(std::make_shared<TestMatch>("m1", MatchType::Casual));
    bloc.EmitState(active);
    bloc.EmitState(active); // the same state again is published again
    bloc.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
    // The leading false is the empty match heard on subscribing; the two true values come from the
    // two EmitState calls.
    EXPECT_EQ(heard, std::vector<bool>({false, true, true}));
    // The mock ignores pushed events: ClearMatch neither publishes anything nor replaces the state
    // the test set.
    EXPECT_EQ(bloc.CurrentState(), active);
    EXPECT_EQ(transitions, 0);
}
