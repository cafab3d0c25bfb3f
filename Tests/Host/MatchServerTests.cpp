#include "Host/MatchServer.h"
#include "Match/Wire/WireDateTime.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Hosting;
using namespace std::chrono_literals;

namespace {

const Seat Ann {"ann-uuid", "ann"};
const Seat Bob {"bob-uuid", "bob"};

/// A server with one match between ann (to move) and bob.
struct ServerFixture : ::testing::Test {
    MatchServer Server;
    std::string Uuid;

    void Open(MatchType type, int turnSeconds = 30)
    {
        Uuid = Server.CreateMatch(
            {.Type = type, .Variant = MatchVariant::Draw, .TurnSeconds = turnSeconds, .Seats = {Ann, Bob}});
    }

    /// A module's publish: the record it holds, with a step and its own scores.
    Json Publish(const std::string& key, const Seat& from, int step, const std::string& requestId = "q")
    {
        Json data = Server.Record(Uuid);
        data.erase("server_time");
        data.erase("expires");
        data.erase("timeout");
        data["step"] = step;
        data["match_data"] = Json {{"id", from.Uuid}, {"o", key == "SET"}, {"ges", Json::array()}};
        data["players"][from.Uuid]["score"] = step * 5;
        return Json {{"topic", "CLIENT.MATCH"}, {"key", key}, {"ver", 0}, {"code", 0}, {"data", data},
            {"mid", Uuid}, {"requestid", requestId}, {"replyid", ""}, {"pid", from.Uuid}};
    }

    static const Delivery* To(const std::vector<Delivery>& out, const Seat& seat, const std::string& key)
    {
        for (const Delivery& delivery : out)
            if (delivery.PlayerUuid == seat.Uuid && delivery.Message.value("key", "") == key)
                return &delivery;
        return nullptr;
    }
};

TEST_F(ServerFixture, AcceptsTurnsInOrderStoresThemAndPushesThemToTheOtherPlayer)
{
    Open(MatchType::Casual);
    auto out = Server.Receive(Ann.Uuid, Publish("SET", Ann, 3, "q1"));
    const Delivery* reply = To(out, Ann, "SET");
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->Message["replyid"], "q1");
    EXPECT_EQ(reply->Message["code"], 0);
    const Delivery* push = To(out, Bob, "DATA");
    ASSERT_NE(push, nullptr) << "the other player hears of the change";
    EXPECT_EQ(push->Message["data"]["step"], 3);
    EXPECT_TRUE(push->Message["data"].contains("server_time"));
    EXPECT_FALSE(push->Message["data"].contains("expires")) << "a casual match has no clock";
    EXPECT_EQ(push->Message["data"]["active_player_uuid"], Ann.Uuid) << "an open turn stays with its player";

    out = Server.Receive(Ann.Uuid, Publish("MOVE", Ann, 5));
    EXPECT_EQ(To(out, Ann, "MOVE")->Message["code"], 0);
    const Json record = Server.Record(Uuid);
    EXPECT_EQ(record["active_player_uuid"], Bob.Uuid);
    EXPECT_EQ(record["step"], 5);
    EXPECT_EQ(record["players"][Ann.Uuid]["score"], 25);
    EXPECT_EQ(record["players"][Ann.Uuid]["access_mask"], 1) << "what the module never sends is kept";
    EXPECT_EQ(record["match_data"]["id"], Ann.Uuid);

    out = Server.Receive(Bob.Uuid, Publish("COMPLETE", Bob, 9));
    EXPECT_EQ(To(out, Bob, "COMPLETE")->Message["code"], 0);
    EXPECT_NE(To(out, Ann, "DATA"), nullptr);
    EXPECT_TRUE(Server.Refusals.empty());
    EXPECT_EQ(Server.Accepted["SET"], 1);
    EXPECT_EQ(Server.Accepted["MOVE"], 1);
    EXPECT_EQ(Server.Accepted["COMPLETE"], 1);
}

TEST_F(ServerFixture, RefusesWhatDoesNotFollowAndChangesNothing)
{
    Open(MatchType::Casual);
    Server.Receive(Ann.Uuid, Publish("MOVE", Ann, 4));
    const Json before = Server.Record(Uuid);
    const Seat stranger {"eve-uuid", "eve"};
    struct Case {
        const char* Name;
        Seat From;
        Json Message;
        int Code;
    };
    Json otherMatch = Publish("MOVE", Bob, 8);
    otherMatch["data"]["match_uuid"] = "another";
    Json unknown = Publish("MOVE", Bob, 8);
    unknown["mid"] = "unknown";
    const Case cases[] = {
        {"out of turn", Ann, Publish("MOVE", Ann, 8), 403},
        {"a partial turn out of turn", Ann, Publish("SET", Ann, 8), 403},
        {"an old step", Bob, Publish("MOVE", Bob, 3), 406},
        {"the same step", Bob, Publish("SET", Bob, 4), 406},
        {"a stranger", stranger, Publish("MOVE", stranger, 8), 417},
        {"another match's record", Bob, otherMatch, 409},
        {"an unknown match", Bob, unknown, 404},
    };
    for (const Case& c : cases) {
        const auto out = Server.Receive(c.From.Uuid, c.Message);
        ASSERT_EQ(out.size(), 1u) << c.Name << ": only the refusal, no push";
        EXPECT_EQ(out[0].PlayerUuid, c.From.Uuid) << c.Name;
        EXPECT_EQ(out[0].Message["code"], c.Code) << c.Name;
        EXPECT_EQ(out[0].Message["replyid"], "q") << c.Name;
    }
    EXPECT_EQ(Server.Refusals.size(), std::size(cases));
    EXPECT_EQ(Server.Record(Uuid), before);
    EXPECT_EQ(Server.Accepted["MOVE"], 1);
}

TEST_F(ServerFixture, ARetriedPublishOfTheStoredTurnIsAnsweredAsTheFirstAndChangesNothing)
{
    Open(MatchType::Casual);
    const Json move = Publish("MOVE", Ann, 4, "first");
    Server.Receive(Ann.Uuid, move);
    const Json before = Server.Record(Uuid);
    // The module never heard the first answer and sends the same turn again, with a new request id,
    // after the turn has passed to Bob.
    Json again = move;
    again["requestid"] = "second";
    const auto out = Server.Receive(Ann.Uuid, again);
    ASSERT_EQ(out.size(), 1u) << "no second push";
    EXPECT_EQ(out[0].Message["code"], 0);
    EXPECT_EQ(out[0].Message["replyid"], "second");
    EXPECT_EQ(Server.Record(Uuid), before);
    EXPECT_EQ(Server.Accepted["MOVE"], 1);
    EXPECT_EQ(Server.Repeated["MOVE"], 1);
    EXPECT_TRUE(Server.Refusals.empty());
    // The same step with another turn is no repeat.
    Json other = Publish("MOVE", Ann, 4, "third");
    other["data"]["match_data"]["ges"] = Json::array({Json {{"g", "x"}}});
    EXPECT_EQ(Server.Receive(Ann.Uuid, other)[0].Message["code"], 403);
}

TEST_F(ServerFixture, ALateBlitzTurnExpiresOnceAndBothPlayersHearIt)
{
    Open(MatchType::Blitz, 30);
    const UtcTime start = Server.Now();
    EXPECT_EQ(Server.Record(Uuid)["timeout"], 30);
    EXPECT_EQ(WireDateTime::Parse(Server.Record(Uuid)["expires"].get<std::string>()), start + 30s);

    // A move restarts the clock for the other player.
    EXPECT_TRUE(Server.AdvanceTo(start + 20s).empty());
    Server.Receive(Ann.Uuid, Publish("MOVE", Ann, 4));
    EXPECT_EQ(WireDateTime::Parse(Server.Record(Uuid)["expires"].get<std::string>()), start + 50s);
    EXPECT_TRUE(Server.AdvanceTo(start + 49s).empty()) << "not late yet";

    const auto out = Server.AdvanceTo(start + 51s);
    ASSERT_EQ(out.size(), 2u);
    for (const Seat& seat : {Ann, Bob}) {
        const Delivery* push = To(out, seat, "DATA");
        ASSERT_NE(push, nullptr) << seat.Username;
        EXPECT_EQ(push->Message["data"]["status"], int(MultiplayerMatchStatus::TimeExpired));
    }
    const Json record = Server.Record(Uuid);
    EXPECT_EQ(record["players"][Bob.Uuid]["status"], int(PlayerInMatchStatus::TimeExpired));
    EXPECT_EQ(record["players"][Ann.Uuid]["status"], int(PlayerInMatchStatus::TimeExpiredOn));
    EXPECT_TRUE(Server.AdvanceTo(start + 90s).empty()) << "a turn expires once";
    const auto late = Server.Receive(Bob.Uuid, Publish("MOVE", Bob, 6));
    EXPECT_EQ(late.at(0).Message["code"], 409) << "an expired match takes no more turns";
}

TEST_F(ServerFixture, AnswersFetchesLoadsAndEmotesAndRestartsTheClockOfThePlayerToMove)
{
    Open(MatchType::Blitz, 30);
    const UtcTime start = Server.Now();
    const auto request = [&](const std::string& key, Json data = Json::object()) {
        return Json {{"topic", "CLIENT.MATCH"}, {"key", key}, {"ver", 0}, {"code", 0},
            {"data", std::move(data)}, {"mid", Uuid}, {"requestid", "r-" + key}, {"replyid", ""}};
    };
    auto out = Server.Receive(Bob.Uuid, request("GET"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].Message["replyid"], "r-GET");
    EXPECT_EQ(out[0].Message["data"]["match_uuid"], Uuid);

    out = Server.Receive(Bob.Uuid, request("EMOTE", Json {{"emote", 3}}));
    ASSERT_NE(To(out, Bob, "EMOTE"), nullptr);
    const Delivery* broadcast = To(out, Ann, "BROADCAST_EMOTE");
    ASSERT_NE(broadcast, nullptr);
    EXPECT_EQ(broadcast->Message["data"]["emote"], 3);

    Server.AdvanceTo(start + 20s);
    Json reset = request("RESET_TIMER");
    reset["requestid"] = "";
    EXPECT_TRUE(Server.Receive(Bob.Uuid, reset).empty()) << "only the player to move restarts the clock";
    out = Server.Receive(Ann.Uuid, reset);
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(WireDateTime::Parse(Server.Record(Uuid)["expires"].get<std::string>()), start + 50s);

    out = Server.Receive("eve-uuid", request("GET"));
    EXPECT_EQ(out.at(0).Message["code"], 417);
}

TEST_F(ServerFixture, AResignationQuitsTheMatchForBoth)
{
    Open(MatchType::Casual);
    const auto out = Server.Resign(Uuid, Bob.Uuid);
    EXPECT_EQ(out.size(), 2u);
    const Json record = Server.Record(Uuid);
    EXPECT_EQ(record["status"], int(MultiplayerMatchStatus::Quit));
    EXPECT_EQ(record["players"][Bob.Uuid]["status"], int(PlayerInMatchStatus::Quit));
    EXPECT_EQ(record["players"][Ann.Uuid]["status"], int(PlayerInMatchStatus::QuitOn));
    EXPECT_TRUE(Server.Resign(Uuid, Bob.Uuid).empty()) << "a match is given up once";
}

TEST_F(ServerFixture, AWaitingBlitzMatchOpensWhenTheOpponentJoins)
{
    Uuid = Server.CreateMatch({.Type = MatchType::Blitz, .Seats = {Ann, Bob}, .WaitForOpponent = true});
    Json record = Server.Record(Uuid);
    EXPECT_EQ(record["status"], int(MultiplayerMatchStatus::Loading));
    EXPECT_EQ(record["players"].size(), 1u);
    const auto out = Server.Join(Uuid);
    EXPECT_EQ(out.size(), 2u);
    record = Server.Record(Uuid);
    EXPECT_EQ(record["status"], int(MultiplayerMatchStatus::Open));
    EXPECT_EQ(record["players"].size(), 2u);
    EXPECT_EQ(record["active_player_uuid"], Ann.Uuid);
}

} // namespace
