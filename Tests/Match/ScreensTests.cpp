/*
 * Pins the exact JSON that GameUIRepository puts on the bus for the game screens. The mock bus
 * hands every sent message to a callback that stores its text in Sent, and the tests compare those
 * texts by position, so the order of the calls matters. Key order, nulls and number formats are
 * therefore part of what is checked, and a change to any of them breaks these tests.
 */
#include "Match/Conversion/MatchConversion.h"
#include "Match/Screens/GameUIRepository.h"
#include "Match/Simulated/SampleMatches.h"
#include "Match/Simulated/TestUtility.h"
#include "Runtime/Errors.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

struct ScreensFixture : ::testing::Test {
    TestLoop Test;
    // Must be declared before Tmb, whose callback appends to it, just as Tmb must come before
    // Screens, which is built on its bus.
    std::vector<std::string> Sent;
    std::unique_ptr<MockTopicMessageBus> Tmb =
        TestUtility::CreateMockTMB(0, nullptr, [this](const TopicMessage& m) { Sent.push_back(m.ToJson()); });
    GameUIRepository Screens {Tmb->Bus};
};

} // namespace

TEST_F(ScreensFixture, ALoadAnswerCarriesTheMatchWithoutItsTurnOrTheServersKeys)
{
    // Converting for the local user yields a turn; Match() takes the match out of it, which is why
    // match_data is null in the message below.
    auto match =
        MatchConversion::ToMatchTurn(SampleMatches::CasualMatch("m1", 3), "local_user_uuid")->Match();
    // The first argument comes back as replyid, which ties this one-way message to the load
    // request it answers.
    Screens.GameLoadSuccess("q7", match, "local_user_uuid");
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0],
        R"({"topic":"CLIENT.GAME_UI","key":"GAME_LOAD_RESULT","ver":0,"code":0,"data":{"response_code":0,"match":)"
        R"({"match_uuid":"m1","updated":"2030-01-01T12:05:00Z","created":"2030-01-01T12:00:00Z","mask":8721,"step":3,)"
        R"("active_player_uuid":"local_user_uuid","status":1,"unread_chat_message_count":0,"related_chat_uuid":"chat_uuid",)"
        R"("emotes":null,"players":{"local_user_uuid":{"player_uuid":"local_user_uuid","username":"Local","status":0,)"
        R"("is_online":"online","score":0},"opponent_uuid":{"player_uuid":"opponent_uuid","username":"Opponent",)"
        R"("status":0,"is_online":"","score":0}},"match_data":null}},"mid":"m1","requestid":"","replyid":"q7"})");

    // An AIMatch is built without a player uuid, so the "me" passed to GameLoadSuccess fills
    // player_uuid. The mask 308 is 256 for Low, 48 for AI and 4 for Block.
    auto ai = std::make_shared<const AIMatch>("a1", Nothing(), Nothing(), 4, MatchVariant::Block,
        MatchWinScoreLevel::Low, AIMatchDifficulty::Four, 10, 20);
    Screens.GameLoadSuccess("q8", ai, "me");
    EXPECT_NE(
        Sent[1].find(
            R"("match":{"match_uuid":"a1","updated":null,"created":null,"mask":308,"step":4,"player_uuid":"me",)"),
        std::string::npos)
        << Sent[1];
    // A null match is refused before anything is sent, so the count stays at 2 and the failure
    // message below lands at index 2.
    EXPECT_THROW(Screens.GameLoadSuccess("q9", nullptr, "me"), InvalidOperationException);
    EXPECT_EQ(Sent.size(), 2u);

    Screens.GameLoadFail("q9", MatchLoadResponseCode::Timeout, "m1");
    EXPECT_EQ(Sent[2],
        R"({"topic":"CLIENT.GAME_UI","key":"GAME_LOAD_RESULT","ver":0,"code":0,)"
        R"("data":{"response_code":1,"match":null},"mid":"m1","requestid":"","replyid":"q9"})");
}

TEST_F(ScreensFixture, EveryScreenRequestIsOneExactMessage)
{
    auto casual =
        MatchConversion::ToMatchTurn(SampleMatches::CasualMatch("m1", 0), "local_user_uuid")->Match();
    // The cast to a reference throws if the conversion gave another kind of match, so the test
    // cannot go on with a wrong one.
    auto& multiplayer = dynamic_cast<const MultiplayerMatch&>(*casual);
    AIMatch ai("a1", Nothing(), Nothing(), 0, MatchVariant::Draw, MatchWinScoreLevel::High,
        AIMatchDifficulty::One, 0, 0);
    // Nothing() is written as an explicit null rather than left out, and 0.1f appears as 0.1
    // without the digits a widening to double would add.
    Screens.UpdateNextGameCell(true, false, Nothing(), true, 0.1f, false, true, false, "r1");
    // Shares the UPDATE key with the call above but sends show_rate_us alone, so the other
    // settings are absent, not false.
    Screens.RequestRateUs();
    Screens.PromptMuteOpponent(User("p2", "Bo"));
    // Whole-number rectangle sides still get a decimal: 10 becomes 10.0.
    Screens.ShowShare("m1", "I just beat Bo", PlatformClientRect {10, 20.5f, 300, 0.25f});
    // The match uuid travels inside data here and mid stays empty, unlike the decline below, which
    // has empty data and names the match in mid.
    Screens.RematchAI(ai);
    Screens.RealtimeMatchStatus("m1", MultiplayerMatchStatus::Starting);
    Screens.DeclineRematchMultiplayer(multiplayer);
    Screens.ShowEmotes();
    // Ending shared by the messages without a reply id; the first one carries "r1" and spells out
    // its own.
    const std::string tail = R"(,"requestid":"","replyid":""})";
    const std::vector<std::string> expected = {
        R"({"topic":"CLIENT.GAME_UI","key":"UPDATE","ver":0,"code":0,"data":{"emotes_available":true,"emotes_enabled":false,)"
        R"("game_footer_height_ratio":null,"is_chat_available":true,"messaging_buttons_height_ratio":0.1,)"
        R"("show_interstitial":false,"show_next_game_cell":true,"show_rate_us":false},"mid":"","requestid":"","replyid":"r1"})",
        R"({"topic":"CLIENT.GAME_UI","key":"UPDATE","ver":0,"code":0,"data":{"show_rate_us":true},"mid":"")" +
            tail,
        R"({"topic":"CLIENT.GAME_UI","key":"PROMPT_MUTE","ver":0,"code":0,"data":{"player_uuid":"p2","username":"Bo"},"mid":"")" +
            tail,
        R"({"topic":"CLIENT.GAME_UI","key":"SHOW_SHARE","ver":0,"code":0,"data":{"message":"I just beat Bo","button-rect":)"
        R"({"left":10.0,"top":20.5,"width":300.0,"height":0.25}},"mid":"m1")" +
            tail,
        R"({"topic":"CLIENT.MATCH","key":"REMATCH_AI","ver":0,"code":0,"data":{"match_uuid":"a1","updated":null,"created":null,)"
        R"("mask":1074,"step":0,"player_uuid":"","player_score":0,"ai_score":0,"difficulty":0,"match_data":null},"mid":"")" +
            tail,
        R"({"topic":"CLIENT.GAME_UI","key":"REALTIME_MATCH_STATUS","ver":0,"code":0,"data":{"match_status":6},"mid":"m1")" +
            tail,
        R"({"topic":"CLIENT.MATCH","key":"DECLINE_REMATCH_CASUAL","ver":0,"code":0,"data":{},"mid":"m1")" +
            tail,
        R"({"topic":"CLIENT.GAME_UI","key":"SHOW_EMOTES","ver":0,"code":0,"data":{},"mid":"")" + tail,
    };
    // Stops the test on a wrong count, so the loop cannot index past the end of Sent.
    ASSERT_EQ(Sent.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Sent[i], expected[i]);
}
