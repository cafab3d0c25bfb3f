/*
 * Fixes the wire format of matches, players, turn data, masks and timestamps. Most tests parse a
 * JSON text into a typed record, write it back and compare the result character by character.
 * Reading accepts keys that writing leaves out, so a round trip may be shorter than its input.
 * Missing values are tolerated in several places, while values of the wrong kind make parsing
 * throw.
 */
#include "Match/Wire/MatchData.h"
#include "Match/Wire/MatchMask.h"
#include "Match/Wire/PlayerJsonConverter.h"
#include "Match/Wire/TopicMessageAIMatch.h"
#include "Match/Wire/TopicMessageMultiplayerMatch.h"
#include "Match/Wire/WireDateTime.h"
#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"

#include <gtest/gtest.h>

using namespace Kavelo;

namespace {

// Mixes what a host may send: a seven-digit fraction, a time with an offset, keys that are read
// but not written back (server_time, timeout, access_mask) and a key no record knows.
const char* const HostMatch =
    R"({"match_uuid":"m1","updated":"2030-01-01T12:05:00.1234567Z","created":"2030-01-01T14:00:00+02:00",)"
    R"("mask":74257,"step":3,"active_player_uuid":"p2","status":1,"server_time":"2030-01-01T12:06:00Z",)"
    R"("expires":"2030-01-01T12:07:00Z","timeout":30,"unread_chat_message_count":2,"related_chat_uuid":"c1",)"
    R"("emotes":null,"players":{"p1":{"player_uuid":"p1","username":"Ann","status":0,"is_online":"",)"
    R"("score":10,"access_mask":1},"p2":{"player_uuid":"p2","username":"Bo","status":0,"is_online":"y","score":5}},)"
    R"("match_data":{"id":"p1","o":true,"ges":[{"g":"r:1","e":"HDNN","matchUUID":"m1"}]},"unknown":1})";

} // namespace

TEST(MatchMask, EncodesTheKindVariantLevelAndOpponent)
{
    // The mask packs four fields: variant from bit 0, kind from bit 4, score level from bit 8 and
    // opponent from bit 12. For example 8721 is 1 for Fives, 16 for Casual, 512 for Medium and
    // 8192 for Random. In the same way 6180 is 4 for Block, 32 for Blitz, 2048 for the Blitz level
    // and 4096 for Challenge.
    const struct {
        MatchType Type;
        MatchVariant Variant;
        MatchWinScoreLevel Level;
        OpponentType Opponent;
        int Mask;
    } cases[] = {
        {MatchType::Casual, MatchVariant::Fives, MatchWinScoreLevel::Medium, OpponentType::Random, 8721},
        {MatchType::AI, MatchVariant::Draw, MatchWinScoreLevel::High, OpponentType::Unknown, 1074},
        {MatchType::Blitz, MatchVariant::Block, MatchWinScoreLevel::Blitz, OpponentType::Challenge, 6180},
        {MatchType::Casual, MatchVariant::Fives, MatchWinScoreLevel::None, OpponentType::Unknown, 17},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchMask::GetMask(c.Type, c.Variant, c.Level, c.Opponent), c.Mask);
        // Decoding has to isolate its own bits, so every field is read back from the combined
        // value.
        EXPECT_EQ(MatchMask::GetMatchType(c.Mask), c.Type) << c.Mask;
        EXPECT_EQ(MatchMask::GetVariant(c.Mask), c.Variant) << c.Mask;
        EXPECT_EQ(MatchMask::GetWinScoreLevel(c.Mask), c.Level) << c.Mask;
        EXPECT_EQ(MatchMask::GetOpponentType(c.Mask), c.Opponent) << c.Mask;
        EXPECT_FALSE(MatchMask::GetIsMuted(c.Mask));
    }
    // 74257 is 8721 plus 65536, so the muted flag is bit 16. The opponent bits below it still
    // decode as before.
    EXPECT_TRUE(MatchMask::GetIsMuted(74257));
    EXPECT_EQ(MatchMask::GetOpponentType(74257), OpponentType::Random);
}

TEST(MatchMask, DecodesUnknownCodesAsTheCommonValueAndRefusesToEncodeNone)
{
    // No level has the code 3 or 9, and both fall back to Medium. A code of 0 is different: it
    // stands for the level None, as the mask 17 above shows.
    EXPECT_EQ(MatchMask::GetWinScoreLevel(3 << 8), MatchWinScoreLevel::Medium);
    EXPECT_EQ(MatchMask::GetWinScoreLevel(9 << 8), MatchWinScoreLevel::Medium);
    EXPECT_EQ(MatchMask::GetMatchType(0), MatchType::Casual);
    EXPECT_EQ(MatchMask::GetVariant(0), MatchVariant::Fives);
    // The low bits hold 3, which is no variant code; the valid ones used here are 1, 2 and 4.
    EXPECT_EQ(MatchMask::GetVariant(3), MatchVariant::Fives);
    EXPECT_EQ(MatchMask::GetOpponentType(3 << 12), OpponentType::Unknown);
    EXPECT_THROW(MatchMask::GetMask(
                     MatchType::None, MatchVariant::Fives, MatchWinScoreLevel::Low, OpponentType::Random),
        ArgumentException);
    try {
        // The cast creates an enum value without a name. Encoding throws for it, unlike decoding,
        // which falls back to a default.
        MatchMask::FromOpponentType(static_cast<OpponentType>(3));
        // FAIL() returns from the test, so reaching it cannot be mistaken for the expected
        // exception.
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "opponentType");
        EXPECT_NE(std::string(e.what()).find("MatchMask.FromOpponentType"), std::string::npos);
    }
}

TEST(TopicMessageMultiplayerMatch, WritesBackExactlyWithoutTheServersOwnKeys)
{
    auto match = TopicMessageMultiplayerMatch::FromJson(ParseJson(HostMatch));
    // The timeout and server_time keys are read into the record even though ToData leaves them
    // out.
    EXPECT_EQ(match.TurnDuration, 30);
    EXPECT_TRUE(match.ServerTime.IsSomething());
    // The created time of 14:00 at +02:00 comes back as 12:00 in UTC, and the seven fraction
    // digits of updated survive.
    EXPECT_EQ(ToJsonText(match.ToData()),
        R"({"match_uuid":"m1","updated":"2030-01-01T12:05:00.1234567Z","created":"2030-01-01T12:00:00Z","mask":74257,)"
        R"("step":3,"active_player_uuid":"p2","status":1,"unread_chat_message_count":2,"related_chat_uuid":"c1",)"
        R"("emotes":null,"players":{"p1":{"player_uuid":"p1","username":"Ann","status":0,"is_online":"","score":10},)"
        R"("p2":{"player_uuid":"p2","username":"Bo","status":0,"is_online":"y","score":5}},)"
        R"("match_data":{"id":"p1","o":true,"ges":[{"g":"r:1","e":"HDNN","matchUUID":"m1"}]}})");
    // The access mask is kept in memory although the written player lacks it. Players keep the
    // order of the text, so index 0 is p1.
    EXPECT_EQ(match.Players.ValueUnsafe()[0].second->AccessMask(), 1);
}

TEST(TopicMessageMultiplayerMatch, APlayerWithoutUuidOrAValueOfTheWrongKindMakesTheRecordUnreadable)
{
    // One fault per text: a player without a uuid, a step given as a string, a step of 2 to the
    // power 32 that exceeds a 32-bit integer, a text that is no date, and a turn event that is a
    // number.
    const char* const broken[] = {
        R"({"match_uuid":"m1","players":{"p1":{"username":"Ann"}}})",
        R"({"match_uuid":"m1","step":"3"})",
        R"({"match_uuid":"m1","step":4294967296})",
        R"({"match_uuid":"m1","updated":"yesterday"})",
        R"({"match_uuid":"m1","match_data":{"ges":[3]}})",
    };
    for (const char* text : broken)
        EXPECT_ANY_THROW(TopicMessageMultiplayerMatch::FromJson(ParseJson(text))) << text;
    // A null player is no player, not a failure.
    auto match = TopicMessageMultiplayerMatch::FromJson(ParseJson(R"({"players":{"p1":null}})"));
    EXPECT_EQ(match.Players.ValueUnsafe()[0].second, nullptr);
}

TEST(TopicMessageAIMatch, WritesItsKeysInOrderWithNulls)
{
    // The difficulty goes out one lower than its name: Three is written as 2.
    TopicMessageAIMatch match(
        "a1", Nothing(), Nothing(), 0, 1074, "me", AIMatchDifficulty::Three, 5, 7, Nothing());
    EXPECT_EQ(ToJsonText(match.ToData()),
        R"({"match_uuid":"a1","updated":null,"created":null,"mask":1074,"step":0,"player_uuid":"me",)"
        R"("player_score":5,"ai_score":7,"difficulty":2,"match_data":null})");
    // Comparing the texts of both records covers each written key, including the nulls.
    auto back = TopicMessageAIMatch::FromJson(match.ToData());
    EXPECT_EQ(ToJsonText(back.ToData()), ToJsonText(match.ToData()));
}

TEST(MatchData, ReadsLenientlyAndRefusesToBuildWithoutCreatorOrEventTexts)
{
    // An empty object reads as a record with no creator and a closed turn, and IsNullOrEmpty
    // treats it like an absent one.
    auto empty = MatchData::FromJson(ParseJson("{}"));
    EXPECT_EQ(empty.CreatorUuid, "");
    EXPECT_FALSE(empty.IsTurnOpen);
    EXPECT_TRUE(MatchData::IsNullOrEmpty(empty));
    EXPECT_TRUE(MatchData::IsNullOrEmpty(Nothing()));
    // The constructor is stricter than reading: an empty creator throws here, while FromJson just
    // accepted one.
    EXPECT_THROW(MatchData("", true, {}), ArgumentNullException);
    try {
        // Both event texts are empty, and the exception names eventKey.
        MatchDataEvent("m1", "", "");
        FAIL();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "eventKey");
    }
}

TEST(WireDateTime, ReadsTheFormsServersSendAndWritesTheDefaultForm)
{
    // Pairs each accepted text with its UTC form. Digits beyond the seventh are cut, not rounded:
    // .123456789 becomes .1234567. Offsets work with or without a colon, so 13:30 at +01:30 and
    // 07:00 at -0500 both give 12:00. A missing zone means UTC, a missing time means midnight, and
    // the year 1 comes out as the 1970 epoch.
    const struct {
        const char* Text;
        const char* Written;
    } cases[] = {
        {"2030-01-01T12:00:00Z", "2030-01-01T12:00:00Z"},
        {"2030-01-01T12:00:00.5Z", "2030-01-01T12:00:00.5Z"},
        {"2030-01-01T12:00:00.123456789Z", "2030-01-01T12:00:00.1234567Z"},
        {"2030-01-01T13:30:00+01:30", "2030-01-01T12:00:00Z"},
        {"2030-01-01T07:00:00-0500", "2030-01-01T12:00:00Z"},
        {"2030-01-01T12:00:00", "2030-01-01T12:00:00Z"},
        {"2030-01-01", "2030-01-01T00:00:00Z"},
        {"0001-01-01T00:00:00", "1970-01-01T00:00:00Z"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WireDateTime::Format(WireDateTime::Parse(c.Text)), c.Written) << c.Text;
    // Rejected are an empty text, month 13, hour 25, trailing characters after a complete time,
    // and a time without a date.
    for (const char* bad :
        {"", "2030-13-01T00:00:00Z", "2030-01-01T25:00:00Z", "2030-01-01T12:00:00Zjunk", "12:00"})
        EXPECT_THROW(WireDateTime::Parse(bad), FormatException) << bad;
}

TEST(PlayerJsonConverter, WritesThePlayersFiveKeysWithoutTheAccessMask)
{
    auto player = PlayerJsonConverter::ReadJson(ParseJson(
        R"({"player_uuid":"p1","username":"Ann","status":9,"is_online":"1","score":3,"access_mask":8})"));
    // The wire status 9 maps to QuitOn and is written back as 9.
    EXPECT_EQ(player->Status(), PlayerInMatchStatus::QuitOn);
    EXPECT_EQ(player->AccessMask(), 8);
    EXPECT_EQ(ToJsonText(PlayerJsonConverter::WriteJson(*player)),
        R"({"player_uuid":"p1","username":"Ann","status":9,"is_online":"1","score":3})");
    // A JSON null gives a null pointer instead of an exception, so callers have to check before
    // using the player.
    EXPECT_EQ(PlayerJsonConverter::ReadJson(ParseJson("null")), nullptr);
}
