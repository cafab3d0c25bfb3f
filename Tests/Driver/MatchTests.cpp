/*
 * Plays games from the menu to a rematch through the driver program, and checks how that program
 * answers single requests. In the match test a PointerPlayer does the tapping and dragging and
 * gathers counts and faults, which the test then judges; the other tests talk to the DriverProcess
 * directly. The tests make a data directory of their own and end by asking the driver to leave,
 * expecting exit code 0.
 */
#include "Driver/DriverTesting.h"
#include "Driver/PointerPlayer.h"
#include "Runtime/JsonFull.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Driving;

namespace {

// Variant and Difficulty are the labels of the buttons that StartMatch taps. Variant and Size also
// form the test's name, so no two cases may share both.
struct MatchCase {
    const char* Variant;
    const char* Difficulty;
    uint64_t Seed;
    const char* Size;
};

class WholeMatch : public ::testing::TestWithParam<MatchCase> { };

int CountAt(const Json& scene, std::string_view place)
{
    int count = 0;
    // A scene that is still null counts as having no bones, which lets the wait for the rematch
    // start before it has seen a scene.
    if (!scene.is_object())
        return 0;
    for (const Json& bone : scene["bones"])
        count += bone["place"] == place;
    return count;
}

TEST_P(WholeMatch, IsPlayedByPointerAloneFromTheMenuToARematch)
{
    const auto& [variant, difficulty, seed, size] = GetParam();
    // Declared first and so destroyed last: the player points to the driver, and the driver works
    // in this directory.
    TestDataDirectory data;
    DriverProcess driver({.DataDirectory = data.Path, .Seed = seed, .Size = size});
    PointerPlayer player(driver);

    ASSERT_TRUE(player.StartMatch(variant, difficulty)) << player.Scene();
    ASSERT_TRUE(player.PlayToGameOver()) << "the match got stuck at " << player.Scene();
    RecordProperty("plays", player.Plays);
    RecordProperty("draws", player.Draws);
    RecordProperty("tapsThrough", player.TapsThrough);
    RecordProperty("checksAtRest", player.Checks);
    // These two keep an empty run from passing. Checks grows only when a comparison with the saved
    // game was made and agreed; a table without a saved game is skipped silently.
    EXPECT_GT(player.Plays, 0);
    EXPECT_GT(player.Checks, 0);
    if (std::string_view(variant) == "Block") {
        EXPECT_EQ(player.Draws, 0) << "Block has no boneyard to draw from";
    }
    for (const auto& fault : player.Faults)
        ADD_FAILURE() << fault;
    // A finished game is no longer offered to continue.
    EXPECT_TRUE(driver.Ask(Json {{"do", "preference"}, {"key", "SoloSavedGame"}})["value"].is_null());

    // The rematch deals a new game of the same variant: seven bones to each player (the computer may
    // have opened already), the modal gone.
    ASSERT_TRUE(player.Tap("Rematch"));
    Json dealt;
    // The dealing may rest between its steps, so a table at rest is not proof of a full hand. The
    // limit is 1200 frames in steps of 30, or 40 rounds, not counting the frames that Rest runs
    // itself.
    for (int waited = 0; waited < 60 * 20 && CountAt(dealt, "hand") < 7; waited += 30) {
        player.Step(30);
        dealt = player.Rest();
        ASSERT_FALSE(dealt.is_null());
    }
    EXPECT_TRUE(FindButton(dealt, "Rematch").is_null());
    EXPECT_EQ(CountAt(dealt, "hand"), 7) << dealt;
    // An opening bone changes its place but not the sum: 7 + 0 before the computer opens, 6 + 1
    // after.
    EXPECT_EQ(CountAt(dealt, "opponent") + CountAt(dealt, "board"), 7) << dealt;
    EXPECT_LE(CountAt(dealt, "board"), 1) << dealt;
    // One action is enough: the new deal differs from the last position seen, so PlayOnce compares
    // it with the saved game before it moves.
    player.PlayOnce();
    // The message is built only when the expectation fails, so front() is not called on an empty
    // list. The same holds for the lists below.
    EXPECT_TRUE(player.Faults.empty()) << player.Faults.front();

    EXPECT_TRUE(driver.Warnings.empty()) << driver.Warnings.front();
    EXPECT_TRUE(driver.Errors.empty()) << driver.Errors.front();
    EXPECT_EQ(driver.Leave(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachVariant, WholeMatch,
    ::testing::Values(MatchCase {"Fives", "Novice", 11, "428x926"},
        MatchCase {"Draw", "Apprentice", 12, "428x926"}, MatchCase {"Block", "Novice", 13, "428x926"},
        // The smallest phone, and a tablet held sideways.
        MatchCase {"Fives", "Pro", 14, "360x640"}, MatchCase {"Draw", "Novice", 15, "1024x768"}),
    [](const auto& each) {
        // "Fives" at "428x926" becomes "FivesAt428By926".
        std::string size = each.param.Size;
        size.replace(size.find('x'), 1, "By");
        return std::string(each.param.Variant) + "At" + size;
    });

TEST(DriverProgram, TheMultiplayerEditionTalksToItsHostThroughTheRequestsAndAnswers)
{
    TestDataDirectory data;
    DriverProcess driver({.DataDirectory = data.Path, .Edition = "multiplayer"});
    const Json first = driver.Ask(Json {{"do", "step"}, {"frames", 1}});
    ASSERT_EQ(first.at("sent").size(), 1u) << first;
    // An entry of "sent" is itself JSON in a text, hence the second parse.
    EXPECT_EQ(Json::parse(first.at("sent")[0].get<std::string>()).value("key", ""), "GAME_READY");

    const Json ping {{"topic", "CLIENT.GAME_UI"}, {"key", "PING"}, {"requestid", "q1"}, {"pid", "p1"},
        {"username", "ann"}, {"data", Json::object()}};
    EXPECT_EQ(driver.Ask(Json {{"do", "host"}, {"text", ping.dump()}}).at("sent"), Json::array())
        << "a host message waits for the next frame";
    const Json answer = driver.Ask(Json {{"do", "step"}, {"frames", 1}});
    ASSERT_EQ(answer.at("sent").size(), 1u) << answer;
    const Json ack = Json::parse(answer.at("sent")[0].get<std::string>());
    EXPECT_EQ(ack.value("key", ""), "ACK");
    EXPECT_EQ(ack.value("replyid", ""), "q1");
    // The text of a host message must be a string; a number is refused, and the driver can still
    // be asked to leave.
    EXPECT_TRUE(driver.Ask(Json {{"do", "host"}, {"text", 7}}).contains("failed"));
    EXPECT_EQ(driver.Leave(), 0);
    EXPECT_TRUE(driver.Errors.empty()) << driver.Errors.front();
}

TEST(DriverProgram, AnswersEachRequestLineWithOneLine)
{
    TestDataDirectory data;
    DriverProcess driver({.DataDirectory = data.Path});
    EXPECT_EQ(driver.Ask(std::string("{\"do\":\"step\",\"frames\":3}")),
        Json::parse(R"({"sent":[],"warnings":[],"errors":[],"sounds":[]})"));
    // An object that is never closed still gets its one answer, and the scene request after it
    // shows that the driver goes on.
    EXPECT_TRUE(driver.Ask(std::string("{\"do\"")).contains("failed"));
    const Json scene = driver.Ask(Json {{"do", "scene"}});
    EXPECT_TRUE(scene.contains("buttons")) << scene;
    EXPECT_FALSE(FindButton(scene, "Fives").is_null()) << "the main menu offers the variants: " << scene;
    EXPECT_EQ(driver.Leave(), 0);
}

} // namespace
