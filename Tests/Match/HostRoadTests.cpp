/*
 * Plays the host of the module from end to end: JSON text goes in through the bridge, and the JSON
 * the module sends is read from the recording channel. A load request passes over the bus to
 * MatchLoadListener and the loader, which fetches through the repository chain and in the end
 * answers with GAME_LOAD_RESULT. The test loop supplies the time, so nothing is fetched, retried
 * or timed out until a test runs frames or seconds. Both tests use one fixture whose members are
 * wired in order of dependency.
 */
#include "Match/Blocs/CurrentMatch.h"
#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/MatchBloc.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Match/Blocs/PublishStatusBloc.h"
#include "Match/Loading/MatchLoadListener.h"
#include "Match/Loading/MatchLoader.h"
#include "Match/Loading/MatchUpdater.h"
#include "Match/Repositories/MatchRepository.h"
#include "Match/Repositories/NetworkActivityMatchRepositoryWrapper.h"
#include "Match/Repositories/PublishStatusMatchRepositoryWrapper.h"
#include "Match/Repositories/ServerTimeMatchRepositoryWrapper.h"
#include "Match/Screens/GameUIRepository.h"
#include "Match/Simulated/SampleMatches.h"
#include "Match/Simulated/TestUtility.h"
#include "Messaging/ClientInfo.h"
#include "Messaging/FlutterTMBridge.h"
#include "Messaging/IHostChannel.h"
#include "Messaging/LocalUser.h"
#include "Messaging/Network/NetworkActivity.h"
#include "Messaging/Network/ServerTime.h"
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

/// The road of a host's load request, wired as the multiplayer edition's root wires it: the real
/// bridge and bus, the whole repository chain, the loader and its state holders. The host is the test:
/// it reads what the module sends and answers with JSON text.
struct HostRoad : ::testing::Test {
    // Each member may use only those above it, because members are initialized in declaration
    // order and destroyed in reverse. The loop comes first since the bridge and the clock are
    // built on it.
    TestLoop Test;
    RemoteCapture Remote;
    LocalUser User {std::make_shared<const Kavelo::User>(std::string(SampleMatches::LocalUserUuid), "Local")};
    ClientInfo Client;
    TopicMessageSerializer Serializer {User, Client};
    RecordingHostChannel Host;
    FlutterTMBridge Bridge {Host, Serializer, Test.Loop};
    TopicMessageBus Bus {Bridge};
    MockAppStateLogger Trail;
    MatchRepository BusRepository {Bus, Trail};
    ServerTime Clock {Test.Loop};
    MatchBloc Matches;
    GameTurnBloc Turns;
    PublishStatusBloc PublishStatus {Matches, Trail};
    NetworkActivity Activity;
    // The chain grows outwards from here: clock, then publish status, then activity. The loader is
    // given the outermost, so every fetch passes all three before it reaches the bus.
    ServerTimeMatchRepositoryWrapper WithServerTime {BusRepository, Clock};
    PublishStatusMatchRepositoryWrapper WithPublishStatus {WithServerTime, PublishStatus};
    NetworkActivityMatchRepositoryWrapper Repository {WithPublishStatus, Activity};
    MatchUpdater Updater {Matches, Turns};
    CurrentMatch Current {User, Matches};
    MatchLoaderBloc LoaderBloc {User, Matches, Updater, Repository, Trail};
    GameUIRepository GameUI {Bus};
    MatchLoader Loader {LoaderBloc, Current, GameUI, User};
    MatchLoadListener Listener {LoaderBloc, Loader};
    // Takes every key of the topic and leaves it to the listener to tell them apart. As the last
    // member it is destroyed first, so no message can reach a listener that is already gone.
    Subscription Commands =
        Bus.IncomingMessages("CLIENT.GAME_UI", "*").Subscribe([this](const TopicMessagePtr& message) {
            Listener.HandleLoadMatchMessage(*message);
        });

    // Hands the message over as text, as a host does, and runs one frame to let the loop take up
    // work that is waiting.
    void FromHost(const Json& message)
    {
        Bridge.ReceiveTopicMessage(ToJsonText(message));
        Test.RunFrames(1);
    }
    /// The last message sent with this key, with the values that change on every run blanked.
    Json LastSent(const std::string& key) const
    {
        // Searches from the newest message back, and gives a JSON null if the key was never sent,
        // which the tests check with is_null().
        for (auto it = Host.Sent.rbegin(); it != Host.Sent.rend(); ++it) {
            if ((*it)["key"] == key) {
                auto message = *it;
                message["id"] = "ID";
                // An empty request id is left empty, so the expected text can tell a message that
                // wants a reply ("REQUEST") from one that does not.
                if (!message["requestid"].get<std::string>().empty())
                    message["requestid"] = "REQUEST";
                return message;
            }
        }
        return nullptr;
    }
    // A message with this key must already have been sent, because the search result is used
    // without a check. The request is read from Host.Sent and not through LastSent, which blanks
    // the very id that has to go back as replyid.
    void AnswerLastRequest(const std::string& key, const Json& data, int code = 0)
    {
        const auto& request = *std::find_if(
            Host.Sent.rbegin(), Host.Sent.rend(), [&](const Json& m) { return m["key"] == key; });
        FromHost({{"topic", "CLIENT.MATCH"}, {"key", key}, {"code", code}, {"data", data},
            {"replyid", request["requestid"]}});
    }
};

// The end shared by both expected messages. They are compared as whole text, so the order of the
// fields counts as well as their values.
const char* const SentIdentity =
    R"("id":"ID","build":100301,"pkey":"domino","clientid":"","cip":"","pid":"local_user_uuid")";

} // namespace

TEST_F(HostRoad, ALoadRequestFetchesTheMatchHoldsItAndAnswersTheHost)
{
    FromHost({{"topic", "CLIENT.GAME_UI"}, {"key", "LOAD_MULTIPLAYER_GAME"}, {"requestid", "load-1"},
        {"mid", "m1"}, {"pid", "local_user_uuid"}});
    // The request does not fetch at once; the GET is looked for after two more frames.
    Test.RunFrames(2);
    EXPECT_EQ(ToJsonText(LastSent("GET")),
        std::string(R"({"topic":"CLIENT.MATCH","key":"GET","ver":2,"code":0,"data":{},"mid":"m1",)") +
            R"("requestid":"REQUEST","replyid":"",)" + SentIdentity + "}");

    AnswerLastRequest("GET", SampleMatches::CasualMatch("m1", 3).ToData());
    Test.RunFor(1s);
    EXPECT_EQ(Current.MatchUuid(), "m1");
    // The answer names the host's request in replyid and leaves its own requestid empty, since it
    // expects no reply. Step 3 is kept, but match_data is null: the host gets the match without
    // the three events that were fetched.
    EXPECT_EQ(ToJsonText(LastSent("GAME_LOAD_RESULT")),
        std::string(R"({"topic":"CLIENT.GAME_UI","key":"GAME_LOAD_RESULT","ver":0,"code":0,"data":{)") +
            R"("response_code":0,"match":{"match_uuid":"m1","updated":"2030-01-01T12:05:00Z",)" +
            R"("created":"2030-01-01T12:00:00Z","mask":8721,"step":3,"active_player_uuid":"local_user_uuid",)" +
            R"("status":1,"unread_chat_message_count":0,"related_chat_uuid":"chat_uuid","emotes":null,)" +
            R"("players":{"local_user_uuid":{"player_uuid":"local_user_uuid","username":"Local","status":0,)" +
            R"("is_online":"online","score":0},"opponent_uuid":{"player_uuid":"opponent_uuid",)" +
            R"("username":"Opponent","status":0,"is_online":"","score":0}},"match_data":null}},)" +
            R"("mid":"m1","requestid":"","replyid":"load-1",)" + SentIdentity + "}");
    EXPECT_TRUE(Remote.Records.empty());
}

TEST_F(HostRoad, AFetchThatNeverComesBackAnswersTheHostWithinItsTimeOut)
{
    FromHost({{"topic", "CLIENT.GAME_UI"}, {"key", "LOAD_MULTIPLAYER_GAME"}, {"requestid", "load-2"},
        {"mid", "m2"}, {"pid", "local_user_uuid"}});
    // Nothing has been sent after 9.9 s, and the answer is there 0.2 s later, which places the
    // limit at about 10 s. Its response code is 1.
    Test.RunFor(9.9s);
    EXPECT_TRUE(LastSent("GAME_LOAD_RESULT").is_null());
    Test.RunFor(0.2s);
    // The host's request ran out of time while the fetch was still being retried.
    const auto answer = LastSent("GAME_LOAD_RESULT");
    ASSERT_FALSE(answer.is_null());
    EXPECT_EQ(answer["replyid"], "load-2");
    EXPECT_EQ(answer["data"]["response_code"], 1);
    // Runs far past the limit to show that neither the limit nor the fetch still under way leads
    // to a second answer.
    Test.RunFor(30s);
    EXPECT_EQ(std::count_if(Host.Sent.begin(), Host.Sent.end(),
                  [](const Json& m) { return m["key"] == "GAME_LOAD_RESULT"; }),
        1);
    EXPECT_FALSE(Current.MatchUuid() == "m2");

    // The host's reply to the abandoned fetch, long after, is dropped.
    AnswerLastRequest("GET", SampleMatches::CasualMatch("m2", 3).ToData());
    Test.RunFor(1s);
    EXPECT_FALSE(Current.MatchUuid() == "m2");
}
