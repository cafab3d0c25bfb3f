/*
 * Checks how the proxy repositories turn calls into topic messages and replies into results, and
 * how the ping service answers the host. ScriptedHost records outgoing messages in Sent and
 * replies after a delay, so a repository test starts its call, runs the clock and then reads the
 * task. Refusals, time-outs and malformed data are scripted the same way as good replies. The ping
 * test feeds the bus directly and needs no clock.
 */
#include "Developer/DeveloperFixture.h"
#include "Developer/Services/PingService.h"
#include "Developer/Services/ProxyMatchRepository.h"
#include "Developer/Services/ProxyUserRepository.h"
#include "Messaging/MessagingExceptions.h"
#include "Runtime/Errors.h"

#include <functional>
#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

// Keeps the order of the matches, so the comparisons below check order as well as content.
std::vector<std::string> Uuids(const std::vector<MultiplayerMatchRef>& matches)
{
    std::vector<std::string> uuids;
    for (const auto& match : matches)
        uuids.push_back(match->Uuid());
    return uuids;
}

TEST(ProxyMatchRepository, FetchMatchListReadsBothListsAndAnythingElseAsEmpty)
{
    // Missing lists and values of the wrong type, such as the number 5, must give empty lists and
    // not a failed task.
    const struct {
        const char* Case;
        Data Listed;
        std::vector<std::string> Active;
        std::vector<std::string> Past;
    } cases[] = {
        {"both lists",
            MatchListData({ListedMatch("a1"), ListedMatch("a2", false)},
                {ListedMatch("p1", true, MultiplayerMatchStatus::Ended)}),
            {"a1", "a2"}, {"p1"}},
        {"no lists", Data::object(), {}, {}},
        {"lists that are not arrays", Data {{"active_matches", 5}, {"past_matches", "none"}}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        ScriptedHost host;
        host.AnswerWithCode("CLIENT.MATCH_LIST", "LIST", 0, c.Listed);
        ProxyMatchRepository repository(host.Bus());
        auto fetched = repository.FetchMatchList(SampleLocalUuid);
        host.Test.RunFor(0.2s);
        // Checked before the results are read, so a fetch that is still waiting is reported as
        // that.
        ASSERT_TRUE(fetched.IsCompleted());
        EXPECT_EQ(Uuids(fetched.Result().ActiveMatches), c.Active);
        EXPECT_EQ(Uuids(fetched.Result().PastMatches), c.Past);
        // The player's uuid stays on this side: it is passed to the call, yet the request's data
        // is an empty object.
        EXPECT_EQ(host.SentData(0), "{}");
    }
}

TEST(ProxyMatchRepository, ListedMatchesAreSeenFromTheLocalPlayer)
{
    ScriptedHost host;
    // The false makes this the opponent's turn, which the match built from the reply has to report
    // from the local player's side.
    host.AnswerWithCode("CLIENT.MATCH_LIST", "LIST", 0, MatchListData({ListedMatch("a1", false)}, {}));
    ProxyMatchRepository repository(host.Bus());
    auto fetched = repository.FetchMatchList(SampleLocalUuid);
    host.Test.RunFor(0.2s);
    const auto& match = *fetched.Result().ActiveMatches.at(0);
    EXPECT_EQ(match.LocalPlayer()->Uuid(), SampleLocalUuid);
    EXPECT_EQ(match.Turn(), MultiplayerMatch::WhoseTurn::Opponent);
}

// Gives the void push call a finished task to return, so that it fits the table's signature.
Task<> Done()
{
    co_return;
}

// Drops the result so that calls of different types fit one table. The task is taken by value,
// which keeps it alive in the coroutine's frame while it is awaited.
template <typename T>
Task<> Discard(Task<T> task)
{
    co_await task;
}

TEST(ProxyMatchRepository, EachOperationSendsItsMessage)
{
    // A message about one match names it in MatchUuid and sends empty data. Hiding takes several
    // matches, so it leaves MatchUuid empty and lists them in the data of a single message.
    const struct {
        const char* Case;
        std::function<Task<>(ProxyMatchRepository&)> Call;
        const char* Topic;
        const char* Key;
        const char* MatchUuid;
        const char* Data;
    } cases[] = {
        {"start", [](auto& r) { return Discard(r.StartMatch("u2", 5)); }, "CLIENT.MATCH", "CREATE", "",
            R"({"mask":5,"challenged_players":["u2"]})"},
        {"join random", [](auto& r) { return Discard(r.JoinRandomMatch(5)); }, "CLIENT.MATCH", "JOIN_RANDOM",
            "", R"({"mask":5})"},
        {"accept", [](auto& r) { return r.AcceptMatch("m1"); }, "CLIENT.MATCH", "ACCEPT", "m1", "{}"},
        {"quit", [](auto& r) { return r.QuitMatch("m1"); }, "CLIENT.MATCH", "QUIT", "m1", "{}"},
        {"hide",
            [](auto& r) {
                return r.HideMatches({ModelMatch("m1"), ModelMatch("m2")});
            },
            "CLIENT.MATCH", "HIDE_MATCHES", "", R"({"match_uuids":["m1","m2"]})"},
        {"fetch", [](auto& r) { return Discard(r.FetchMatchList("u1")); }, "CLIENT.MATCH_LIST", "LIST", "",
            "{}"},
        {"push",
            [](auto& r) {
                r.MockPushMatchData("m1");
                return Done();
            },
            "CLIENT.MATCH", "GET", "m1", "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        ScriptedHost host;
        ProxyMatchRepository repository(host.Bus());
        // No answer is scripted for the call, because only the outgoing message is checked.
        auto call = c.Call(repository);
        host.Test.RunFor(0.2s);
        ASSERT_EQ(host.Sent.size(), 1u);
        EXPECT_EQ(host.Sent[0].Topic(), c.Topic);
        EXPECT_EQ(host.Sent[0].Key(), c.Key);
        EXPECT_EQ(host.Sent[0].MatchUuid(), c.MatchUuid);
        EXPECT_EQ(host.SentData(0), c.Data);
        EXPECT_EQ(host.Sent[0].Version(), 0);
        EXPECT_EQ(host.Sent[0].Code(), 0);
    }
}

TEST(ProxyMatchRepository, StartMatchReadsTheMatchTheServerMadeAndPassesFailuresOn)
{
    ScriptedHost host;
    host.AnswerWithCode("CLIENT.MATCH", "CREATE", 0, ListedMatch("new").ToJson());
    // The refusal must not be lost: it surfaces as an exception when the joined task's result is
    // read.
    host.AnswerWithCode("CLIENT.MATCH", "JOIN_RANDOM", 500);
    ProxyMatchRepository repository(host.Bus());
    auto started = repository.StartMatch("u2", 5);
    auto joined = repository.JoinRandomMatch(5);
    host.Test.RunFor(0.2s);
    // Turns a missing match into an empty string, so that case fails the comparison with "new".
    EXPECT_EQ(
        started.Result().Select([] { return std::string(); }, [](const auto& m) { return m->Uuid; }), "new");
    EXPECT_THROW(joined.Result(), ServerErrorMessagingException);
}

TEST(ProxyMatchRepository, RefusalsEndInAConsoleLine)
{
    ScriptedHost host;
    // The star covers every key of the topic, so one script refuses all three operations.
    host.AnswerWithCode("CLIENT.MATCH", "*", 404);
    ProxyMatchRepository repository(host.Bus());
    auto hidden = repository.HideMatches({ModelMatch("m1"), ModelMatch("m2")});
    auto accepted = repository.AcceptMatch("m1");
    auto quit = repository.QuitMatch("m1");
    host.Test.RunFor(0.2s);
    // These operations absorb a refusal: the task ends without a fault and the console gets one
    // line per call, three in all, even though one call hides two matches.
    for (auto* task : {&hidden, &accepted, &quit}) {
        ASSERT_TRUE(task->IsCompleted());
        EXPECT_FALSE(task->IsFaulted());
    }
    EXPECT_EQ(host.Test.Console.Lines.size(), 3u);
}

TEST(ProxyMatchRepository, ATimeOutReachesTheCaller)
{
    // The reply would take 10 s and the test stops at 9.1 s, so the finished task can only have
    // timed out. Unlike a refusal, this does fault the task.
    ScriptedHost host(10);
    ProxyMatchRepository repository(host.Bus());
    auto late = repository.AcceptMatch("m1");
    host.Test.RunFor(9.1s);
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_THROW(late.Result(), TimeoutException);
}

TEST(ProxyMatchRepository, PushedMatchDataReachesSubscribersAsIfTheHostSentIt)
{
    ScriptedHost host;
    host.AnswerWithCode("CLIENT.MATCH", "GET", 0, ListedMatch("m1").ToJson());
    ProxyMatchRepository repository(host.Bus());
    std::vector<TopicMessagePtr> pushed;
    // The subscription is kept in a variable for the whole test and takes every key of the topic,
    // so an extra message would show up in the count.
    auto heard = host.Bus().IncomingMessages("CLIENT.MATCH", "*").Subscribe([&](const TopicMessagePtr& m) {
        pushed.push_back(m);
    });
    repository.MockPushMatchData("m1");
    host.Test.RunFor(0.2s);
    ASSERT_EQ(pushed.size(), 1u);
    // With both ids empty the message cannot be taken for the answer to a request, though its data
    // came from one.
    EXPECT_EQ(pushed[0]->ReplyId(), "");
    EXPECT_EQ(pushed[0]->RequestId(), "");
    EXPECT_EQ(pushed[0]->MatchUuid(), "m1");
    EXPECT_EQ((*pushed[0]->Payload())["match_uuid"], "m1");

    // A failed fetch pushes nothing and leaves no trace.
    host.AnswerWithCode("CLIENT.MATCH", "GET", 404);
    // The refusal scripted just above replaces the earlier answer for the same key, so the count
    // of pushed messages stays at one.
    repository.MockPushMatchData("m1");
    host.Test.RunFor(0.2s);
    EXPECT_EQ(pushed.size(), 1u);
    EXPECT_TRUE(host.Test.Console.Errors.empty());
}

TEST(ProxyUserRepository, LookupGivesTheUserOrNullAndPassesRefusalsOn)
{
    ScriptedHost host;
    // Three outcomes: a player, a successful reply whose player is null, and a refusal with 404.
    host.Answer("CLIENT.PLAYER", "LOOKUP", [](const TopicMessage& request) {
        const auto name = (*request.Payload())["username"].get<std::string>();
        if (name == "ada")
            return Reply(request, 0, LookupData("u-ada", "ada"));
        if (name == "empty")
            return Reply(request, 0, Data {{"player", nullptr}});
        return Reply(request, 404);
    });
    ProxyUserRepository users(host.Bus());
    auto found = users.Lookup("ada");
    auto empty = users.Lookup("empty");
    auto unknown = users.Lookup("nobody");
    host.Test.RunFor(0.2s);

    ASSERT_NE(found.Result(), nullptr);
    EXPECT_EQ(found.Result()->Uuid(), "u-ada");
    EXPECT_EQ(found.Result()->Username(), "ada");
    // A null player in a good reply is a normal result, not a failure.
    EXPECT_EQ(empty.Result(), nullptr);
    // Caught by hand because the status inside the exception is checked too. If nothing is thrown,
    // ADD_FAILURE reports it.
    try {
        (void)unknown.Result();
        ADD_FAILURE() << "an unknown name must fail";
    } catch (const TopicMessageFailureException& failure) {
        EXPECT_EQ(failure.Status(), TopicMessageStatus::NotFound);
    }
    EXPECT_EQ(host.Test.Console.Lines.size(), 1u);
    EXPECT_EQ(host.SentData(0), R"({"username":"ada"})");
}

TEST(PingService, AnswersEachPingWithAPongNamingItUntilDisposed)
{
    ScriptedHost host;
    PingService ping(host.Bus());
    // The last argument is the request id, which the pong must carry back as its reply id.
    const auto heartbeat = std::make_shared<const TopicMessage>("CLIENT.PING", "PING", 0, 0, "", "q1");
    // The pong is expected before this call returns, as no time is run before Sent is read.
    host.Bus().MockMessageReceived(heartbeat);
    ASSERT_EQ(host.Sent.size(), 1u);
    EXPECT_EQ(host.Sent[0].TopicKeyPair(), "CLIENT.PING:PONG");
    EXPECT_EQ(host.Sent[0].ReplyId(), "q1");
    EXPECT_EQ(host.Test.Console.Lines.at(0), "PING");

    // The same heartbeat goes in again after Dispose, and the count staying at one shows that the
    // service has stopped listening.
    ping.Dispose();
    host.Bus().MockMessageReceived(heartbeat);
    EXPECT_EQ(host.Sent.size(), 1u);
}

} // namespace
} // namespace Kavelo
