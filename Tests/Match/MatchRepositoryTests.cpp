/*
 * Exercises the match repository together with its message bus, while a scripted host answers each
 * request by key after a set delay. Every outgoing message is captured in Sent, so the tests can
 * count attempts and compare the exact JSON. Time is advanced by hand, which lets them place each
 * retry, time-out and reply between two instants. Incoming traffic is tested by handing messages
 * straight to the bus and watching the repository's streams.
 */
#include "Match/Simulated/SampleMatches.h"
#include "Match/Simulated/TestUtility.h"
#include "Messaging/MessagingExceptions.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

/// The real repository and bus over the scripted host, on the manual clock.
struct RepositoryFixture : ::testing::Test {
    TestLoop Test;
    RemoteCapture Remote;
    // Must stay above Repo: the send hook given to the repository appends here, so the list has to
    // be built before it and outlive it.
    std::vector<TopicMessage> Sent;
    // The first argument is how long the host takes to answer, in seconds. Tests that run 0.2 s
    // after a request thus leave time for one reply but not for a retry.
    std::unique_ptr<MockMatchRepository> Repo = MatchTestUtility::CreateMockMatchRepo(
        0.1f, nullptr, [this](const TopicMessage& m) { Sent.push_back(m); });
    // This reference and the next point into Repo, so they can only be declared after it.
    IMatchRepository& Repository = Repo->Repository;
    MockTopicMessageBridge& Host = Repo->Tmb.Bridge;

    // Sets the reply for one key from now on; calling it again replaces the earlier one, even
    // while a request is waiting to be retried. The code and data are captured by value because
    // the responder runs long after this call has returned.
    void Answer(const std::string& key, int code, Data data = Data::object())
    {
        Host.ReplaceRequestReplyResponder("CLIENT.MATCH", key, [code, data](const TopicMessage& request) {
            return TopicMessage(request.Topic(), request.Key(), 0, code, {}, {}, request.MatchUuid(), false,
                std::make_shared<const Data>(data));
        });
    }
    // Calling rfind with position 0 matches only at the start of a line. "MATCH" therefore picks
    // up both the first send, "MATCH:SET", and the retries, "MATCH: Retry".
    std::vector<std::string> Trail(std::string_view prefix) const
    {
        std::vector<std::string> lines;
        for (const auto& line : Test.Console.Lines)
            if (line.rfind(prefix, 0) == 0)
                lines.push_back(line);
        return lines;
    }
    TopicMessageMultiplayerMatchRef Match() const
    {
        return std::make_shared<const TopicMessageMultiplayerMatch>(SampleMatches::CasualMatch("m1", 2));
    }
};

} // namespace

TEST_F(RepositoryFixture, ASetThatKeepsFailingIsSentFourTimesWithGrowingWaits)
{
    Answer("SET", 500);
    auto publish = Repository.UpdateMatch(Match());
    // Each row brackets a send. A reply takes 0.1 s and the waits after it are about 0.5, 1 and 2
    // s, so attempts leave near 0, 0.6, 1.7 and 3.8 s. The row at 30 s shows that no fifth
    // follows.
    const struct {
        Seconds At;
        size_t Sent;
    } timeline[] = {
        {0.05s, 1}, {0.55s, 1}, {0.65s, 2}, {1.65s, 2}, {1.8s, 3}, {3.75s, 3}, {3.95s, 4}, {30s, 4}};
    Seconds now {0};
    for (const auto& step : timeline) {
        // The rows hold absolute times but RunFor takes a duration, so only the difference is run:
        // 0.05 s for the first row, 0.5 s for the second.
        Test.RunFor(step.At - now);
        now = step.At;
        EXPECT_EQ(Sent.size(), step.Sent) << now.count();
    }
    ASSERT_TRUE(publish.IsFaulted());
    EXPECT_THROW(publish.Result(), ServerErrorMessagingException);
    auto trail = Trail("MATCH");
    // One line for the first send and one for each of the three retries.
    ASSERT_EQ(trail.size(), 4u);
    EXPECT_EQ(trail[0], "MATCH:SET m1");
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(trail[i].rfind("MATCH: Retry CLIENT.MATCH:SET <ServerErrorMessagingException>", 0), 0u)
            << trail[i];
    // Every attempt is the same message; the bus gives each its own request id.
    EXPECT_EQ(Sent[0].ToJson(), Sent[3].ToJson());
}

TEST_F(RepositoryFixture, AMoveWithoutRepliesTimesOutTwiceWithinItsBudget)
{
    // The host echoes every request, but only after a minute: each attempt times out after 9 s.
    auto slowHost = MatchTestUtility::CreateMockMatchRepo(
        60, nullptr, [this](const TopicMessage& m) { Sent.push_back(m); });
    auto move = slowHost->Repository.CompleteTurn(Match());
    // The first attempt expires at 9 s and the second leaves after a short wait, between 9.2 and
    // 10.2 s. That one expires 9 s later, near the end of the budget, and the next wait would run
    // past it.
    Test.RunFor(9.2s);
    EXPECT_EQ(Sent.size(), 1u);
    Test.RunFor(1s);
    EXPECT_EQ(Sent.size(), 2u);
    Test.RunFor(30s);
    EXPECT_EQ(Sent.size(), 2u) << "a third attempt would start after the 19-second budget";
    ASSERT_TRUE(move.IsFaulted());
    EXPECT_THROW(move.Result(), TimeoutException);
    // Only about 40 s have passed, so the host's echoes are still to come. Nothing pending means
    // that a request is dropped when it times out, not when its reply arrives.
    EXPECT_EQ(slowHost->Tmb.Bridge.PendingCount(), 0u);
}

TEST_F(RepositoryFixture, ARefusalOnTheMeritsEndsTheRequestAtOnceButABusyMatchIsTriedAgain)
{
    for (int code : {406, 409, 403, 429}) {
        Sent.clear();
        Answer("COMPLETE", code);
        auto complete = Repository.CompleteMatch(Match());
        // Long enough for all the retries of the SET test above, so a count of one means that none
        // was tried.
        Test.RunFor(5s);
        EXPECT_EQ(Sent.size(), 1u) << code;
        EXPECT_THROW(complete.Result(), TopicMessageFailureException) << code;
    }
    EXPECT_TRUE(Trail("MATCH: Retry").empty());
    Sent.clear();
    Answer("COMPLETE", 423);
    auto busy = Repository.CompleteMatch(Match());
    // The refusal arrives at 0.1 s and the retry has not left by 0.3 s, so the new answer is in
    // place before the second attempt.
    Test.RunFor(0.3s);
    Answer("COMPLETE", 0);
    Test.RunFor(5s);
    EXPECT_EQ(Sent.size(), 2u);
    EXPECT_NO_THROW(busy.Result());
}

TEST_F(RepositoryFixture, AFetchGivesTheRequestedMatchOnly)
{
    Answer("GET", 0, SampleMatches::CasualMatch("m1", 2).ToData());
    auto fetched = Repository.FetchMultiplayerMatch("m1");
    Test.RunFor(0.2s);
    ASSERT_TRUE(fetched.IsCompleted());
    EXPECT_EQ(fetched.Result().ValueUnsafe()->Uuid, "m1");
    // The wanted uuid travels in "mid" and the data stays empty.
    EXPECT_EQ(Sent[0].ToJson(),
        R"({"topic":"CLIENT.MATCH","key":"GET","ver":2,"code":0,"data":{},"mid":"m1","requestid":"","replyid":""})");

    // One reply holds another match and one holds no uuid at all. Both give Nothing with a record,
    // and the task does not fault.
    for (const Data& other : {SampleMatches::CasualMatch("m2", 0).ToData(), Data::object()}) {
        Remote.Records.clear();
        Answer("GET", 0, other);
        auto wrong = Repository.FetchMultiplayerMatch("m1");
        Test.RunFor(0.2s);
        EXPECT_TRUE(wrong.Result().IsNothing());
        ASSERT_EQ(Remote.Types(), std::vector<std::string> {"Fetch return different match Uuid"});
        EXPECT_EQ(Remote.Records[0].Origin, "MatchRepository");
    }
    // Records still holds the last row, the empty object, so nothing follows "Returned:".
    EXPECT_EQ(Remote.Records[0].Detail, "Fetched:m1 Returned:");
}

TEST_F(RepositoryFixture, OneWayMessagesLeaveAtOnceExactlyAndNeverCarryAck)
{
    auto ai = std::make_shared<const TopicMessageAIMatch>(
        "a1", Nothing(), Nothing(), 0, 1074, "me", AIMatchDifficulty::Two, 1, 2, Nothing());
    auto save = Repository.UpdateMatch(ai);
    auto complete = Repository.CompleteMatch(ai);
    auto acknowledge = Repository.AcknowledgeMatchEnd("m1");
    Repository.ResetBlitzTimer("m1");
    // The loop has not run since the sends, so no reply can have arrived; these tasks must
    // complete on sending alone.
    EXPECT_TRUE(save.IsCompleted() && complete.IsCompleted() && acknowledge.IsCompleted());
    ASSERT_EQ(Sent.size(), 4u);
    // Missing values are written as null, and difficulty Two is written as 1.
    const std::string aiData =
        R"({"match_uuid":"a1","updated":null,"created":null,"mask":1074,"step":0,)"
        R"("player_uuid":"me","player_score":1,"ai_score":2,"difficulty":1,"match_data":null})";
    EXPECT_EQ(Sent[0].ToJson(),
        R"({"topic":"CLIENT.MATCH","key":"SAVE_AI_MATCH","ver":0,"code":0,"data":)" + aiData +
            R"(,"mid":"a1","requestid":"","replyid":""})");
    EXPECT_EQ(Sent[1].Key(), "COMPLETE_AI_MATCH");
    EXPECT_EQ(Sent[2].ToJson(),
        R"({"topic":"CLIENT.MATCH","key":"ACKNOWLEDGE_END","ver":0,"code":0,"data":{},"mid":"m1","requestid":"","replyid":""})");
    EXPECT_EQ(Sent[3].Key(), "RESET_TIMER");

    auto set = Repository.UpdateMatch(Match());
    EXPECT_TRUE(Sent.back().Ack()) << "the sender marks a SET for acknowledgement";
    // The flag lives on the message object for the sender's use and must stay out of the JSON.
    EXPECT_EQ(Sent.back().ToJson().find("\"ack\""), std::string::npos);
    Test.RunFor(0.2s);
    EXPECT_NO_THROW(set.Result());
}

TEST_F(RepositoryFixture, PushedMatchesEmotesAndHintsReachTheirStreams)
{
    std::vector<std::string> matches, emotes, hints;
    auto a = Repository.IncomingMatchData().Subscribe(
        [&](const TopicMessageMultiplayerMatchRef& m) { matches.push_back(m->Uuid); });
    auto b = Repository.IncomingEmotes().Subscribe([&](const Emote& e) { emotes.push_back(e.EmoteKey()); });
    auto c =
        Repository.IncomingMatchHints().Subscribe([&](const std::string& uuid) { hints.push_back(uuid); });
    // Bypasses the host and gives the bus a message as if it had just been received. The match
    // uuid defaults to m1; only the hint passes its own.
    auto push = [&](const char* key, Data data, const char* mid = "m1") {
        Repo->Tmb.Bus.MockMessageReceived(std::make_shared<const TopicMessage>(
            "CLIENT.MATCH", key, 0, 0, "", "", mid, false, std::make_shared<const Data>(std::move(data))));
    };
    push("DATA", SampleMatches::CasualMatch("m1", 1).ToData());
    // A player without a uuid makes this match unusable, just as the numeric key below spoils an
    // emote. Neither may reach a subscriber, and each leaves one record, hence the count of two.
    push("DATA", ParseJson(R"({"match_uuid":"m2","players":{"p":{"username":"no uuid"}}})"));
    push("BROADCAST_EMOTE", Emote("wave", "m1", 3, "p2", "e1").ToData());
    push("BROADCAST_EMOTE", ParseJson(R"({"emote_key":7})"));
    // The data is empty, so the uuid that subscribers receive can only come from the message's
    // "mid".
    push("HINT", Data::object(), "m9");
    EXPECT_EQ(matches, std::vector<std::string> {"m1"});
    EXPECT_EQ(emotes, std::vector<std::string> {"wave"});
    EXPECT_EQ(hints, std::vector<std::string> {"m9"});
    EXPECT_EQ(Remote.Types().size(), 2u);
    ASSERT_FALSE(Remote.Records.empty());
    EXPECT_EQ(Remote.Records.back().Type, "IncomingBlitzEmotes");
}

TEST_F(RepositoryFixture, EmotesAndLoadConfirmationsAwaitTheirReplies)
{
    auto emote = Repository.SendEmote("m1", Emote("wave", "m1", 3, "me", "e1"));
    auto loaded = Repository.ConfirmMatchLoaded("m1");
    // Unlike the one-way messages, these stay open until the host's reply, which the next step
    // leaves time for.
    EXPECT_FALSE(emote.IsCompleted());
    Test.RunFor(0.2s);
    EXPECT_TRUE(emote.IsCompleted() && loaded.IsCompleted());
    EXPECT_EQ(Sent[0].ToJson(),
        R"({"topic":"CLIENT.MATCH","key":"EMOTE","ver":2,"code":0,"data":{"emote_key":"wave","step":3,"match_uuid":"m1",)"
        R"("player_uuid":"me","uuid":"e1"},"mid":"m1","requestid":"","replyid":""})");
    EXPECT_EQ(Sent[1].Key(), "GAME_LOADED");
}
