/*
 * Sends load, switch and unload requests straight to MatchLoadListener and checks which response
 * code each request id gets, and when. The loader and its blocs are real, while the bus and the
 * repository are fakes, so a fetch stays open until a test answers it, fails it or lets the time
 * run out. Requests act on the state that earlier ones left behind, so the order of the calls
 * within a test is part of what it checks. Answers() turns the messages sent on the bus into short
 * "replyid:code" texts for this.
 */
#include "BlocFakeRepository.h"
#include "BlocFixtures.h"
#include "Match/Conversion/MatchConversion.h"
#include "Match/Loading/MatchLoadListener.h"
#include "Match/Loading/MatchLoader.h"
#include "Models/MatchExtensions.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

/// The host's road into the loader, without a screen.
struct HostFixture {
    TestLoop Test;
    RemoteCapture Remote;
    MemoryTrail Trail;
    FakeBus Bus;
    LocalUser User {std::make_shared<const Kavelo::User>(LocalUuid, "me")};
    MatchBloc Matches;
    GameTurnBloc Turns;
    MatchUpdater Updater {Matches, Turns};
    CurrentMatch Current {User, Matches};
    FakeMatchRepository Repository;
    MatchLoaderBloc LoaderBloc {User, Matches, Updater, Repository, Trail};
    GameUIRepository GameUI {Bus};
    MatchLoader Loader {LoaderBloc, Current, GameUI, User};
    MatchLoadListener Listener {LoaderBloc, Loader};

    // Calls the listener directly, not through the bus, so an exception it throws reaches the
    // test. The ids are plain strings here and can be empty but not absent.
    void Host(const std::string& key, const std::string& matchUuid, const std::string& requestId,
        Data data = Data::object())
    {
        Listener.HandleLoadMatchMessage(TopicMessage("CLIENT.GAME_UI", key, 0, 0, "", requestId, matchUuid,
            false, std::make_shared<const Data>(std::move(data))));
    }
    // A computer match travels inside the request itself, so loading one needs no fetch to be
    // answered.
    static Data AIData(const std::string& uuid)
    {
        return MatchConversion::ToTopicMessageMatch(*Computer(uuid), Nothing {}, LocalUuid).ToData();
    }
    // Completes the newest fetch, so one must already have been made. This is why the tests run a
    // frame between a load request and this call.
    void AnswerFetch(const std::string& uuid)
    {
        Repository.FetchReplies.back().TrySetResult(
            Option<TopicMessageMultiplayerMatchRef>(std::make_shared<const TopicMessageMultiplayerMatch>(
                MatchConversion::ToTopicMessageMatch(*Casual({.Uuid = uuid}), Nothing {}))));
    }
    /// "replyid:code" of every answer so far.
    std::vector<std::string> Answers() const
    {
        std::vector<std::string> answers;
        for (const auto& message : Bus.Sent)
            if (message.Key() == "GAME_LOAD_RESULT")
                answers.push_back(message.ReplyId() + ":" +
                    std::to_string(message.Payload()->at("response_code").get<int>()));
        return answers;
    }
};

TEST(MatchLoader, LoadsAMultiplayerMatchAndAnswersOnce)
{
    // Code 4 turns r2 away at once while r1 is still open, so the second request is answered
    // before the first.
    HostFixture f;
    f.Host("LOAD_MULTIPLAYER_GAME", "m-1", "r1");
    f.Test.RunFrames(1);
    f.Host("LOAD_MULTIPLAYER_GAME", "m-2", "r2"); // while the first is being fetched
    EXPECT_EQ(f.Answers(), std::vector<std::string> {"r2:4"});
    f.AnswerFetch("m-1");
    EXPECT_EQ(f.Answers(), (std::vector<std::string> {"r2:4", "r1:0"}));
    EXPECT_EQ(f.Bus.Sent.back().Payload()->at("match").at("match_uuid"), "m-1");

    f.Host("LOAD_MULTIPLAYER_GAME", "m-1", "r3");
    // With the match held, another load gets code 2 and causes no new fetch: the count stays at 1.
    EXPECT_EQ(f.Answers().back(), "r3:2");
    EXPECT_EQ(f.Repository.Fetches.size(), 1u);

    // Longer than the time a request has, so a timer left running from r1 would show up as a
    // fourth answer.
    f.Test.RunFor(11s); // no second answer ever follows
    EXPECT_EQ(f.Answers().size(), 3u);
}

TEST(MatchLoader, DropsARequestWithoutARequestIdOrAMatchUnanswered)
{
    HostFixture f;
    // The requests are written as JSON because a missing or null request id cannot be given
    // through Host(). The third one has an id but names no match.
    for (const char* json : {
             R"({"topic":"CLIENT.GAME_UI","key":"LOAD_MULTIPLAYER_GAME","mid":"m-1"})",
             R"({"topic":"CLIENT.GAME_UI","key":"SWITCH_MULTIPLAYER_GAME","mid":"m-1","requestid":null})",
             R"({"topic":"CLIENT.GAME_UI","key":"LOAD_MULTIPLAYER_GAME","requestid":"r1"})",
             R"({"topic":"CLIENT.GAME_UI","key":"LOAD_AI_GAME","data":{}})",
         }) {
        // Makes sure the text is a readable message, so that the exception below comes from the
        // listener and not from parsing.
        const auto message = TopicMessage::FromJson(json).GetOrElse(nullptr);
        ASSERT_TRUE(message) << json;
        EXPECT_THROW(f.Listener.HandleLoadMatchMessage(*message), ArgumentNullException) << json;
    }
    f.Test.RunFor(11s);
    EXPECT_TRUE(f.Answers().empty());
    EXPECT_TRUE(f.Repository.Fetches.empty());

    // An empty request id is still one: the request is loaded and answered.
    f.Host("LOAD_MULTIPLAYER_GAME", "m-1", "");
    f.Test.RunFrames(1);
    f.AnswerFetch("m-1");
    EXPECT_EQ(f.Answers(), std::vector<std::string> {":0"});
}

TEST(MatchLoader, AnswersRequestsThatDoNotFitAtOnce)
{
    HostFixture f;
    // With nothing loaded there is nothing to switch from, and both switches get code 3. The
    // unload request gets no answer at all.
    f.Host("SWITCH_AI_GAME", "", "r1", HostFixture::AIData("ai-1"));
    f.Host("SWITCH_MULTIPLAYER_GAME", "m-1", "r2");
    f.Host("UNLOAD_GAME", "", "r3");
    EXPECT_EQ(f.Answers(), (std::vector<std::string> {"r1:3", "r2:3"}));
    // A payload that is an array cannot be read as a match: the exception goes to the caller, and
    // r4 stays unanswered.
    EXPECT_THROW(f.Host("LOAD_AI_GAME", "", "r4", Data::array()), Exception);
    EXPECT_EQ(f.Answers().size(), 2u);
}

TEST(MatchLoader, AFailedLoadAnswersErrorAndTheNextLoadUnloadsItFirst)
{
    HostFixture f;
    f.Host("LOAD_MULTIPLAYER_GAME", "m-1", "r1");
    f.Test.RunFrames(1);
    // The fetch itself succeeds but finds no match. For the host that is a failed load all the
    // same, with code -99.
    f.Repository.FetchReplies.back().TrySetResult(Nothing {});
    EXPECT_EQ(f.Answers(), std::vector<std::string> {"r1:-99"});

    f.Host("LOAD_AI_GAME", "", "r2", HostFixture::AIData("ai-1"));
    // The failed match has to be unloaded before the new one can load, so this takes more than one
    // frame.
    f.Test.RunFrames(3);
    EXPECT_EQ(f.Answers(), (std::vector<std::string> {"r1:-99", "r2:0"}));
    EXPECT_EQ(f.Current.MatchUuid(), "ai-1");
    EXPECT_EQ(f.Bus.Sent.back().Payload()->at("match").at("player_uuid"), LocalUuid);
}

TEST(MatchLoader, ASwitchAfterAFailedLoadTimesOut)
{
    // Kept as hosts know it: the failed match is unloaded first, and a switch from nothing has no outcome.
    HostFixture f;
    f.Host("LOAD_MULTIPLAYER_GAME", "m-1", "r1");
    f.Test.RunFrames(1);
    f.Repository.FetchReplies.back().TrySetException(std::make_exception_ptr(TimeoutException()));
    f.Host("SWITCH_MULTIPLAYER_GAME", "m-2", "r2");
    // No answer after 9.5 s and code 1 after 10.5 s: r2 is closed by its time limit of about 10 s,
    // not by a result.
    f.Test.RunFor(9.5s);
    EXPECT_EQ(f.Answers(), std::vector<std::string> {"r1:-99"});
    f.Test.RunFor(1s);
    EXPECT_EQ(f.Answers(), (std::vector<std::string> {"r1:-99", "r2:1"}));
}

TEST(MatchLoader, ASwitchToTheLoadedMatchAnswersAtOnceAndStillReloads)
{
    HostFixture f;
    f.Host("LOAD_MULTIPLAYER_GAME", "m-1", "r1");
    f.Test.RunFrames(1);
    f.AnswerFetch("m-1");
    f.Host("SWITCH_MULTIPLAYER_GAME", "m-1", "r2");
    // Checked before any frame has run: r2 is answered from the match already held. The second
    // fetch appears one frame later, so the answer does not wait for the reload.
    EXPECT_EQ(f.Answers(), (std::vector<std::string> {"r1:0", "r2:0"}));
    f.Test.RunFrames(1);
    EXPECT_EQ(f.Repository.Fetches.size(), 2u);
}

} // namespace
} // namespace Kavelo
