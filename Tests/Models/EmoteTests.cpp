/*
 * Checks that an emote can't be built without its key, match and sender, and that it and the
 * autorotate setting keep their exact JSON form. Key order counts, because the written text is
 * compared as a whole.
 */
#include "Models/AutorotateSetting.h"
#include "Models/Emote.h"
#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

TEST(Emote, RefusesMissingKeyMatchOrSender)
{
    const struct {
        const char* Key;
        const char* Match;
        const char* Sender;
        const char* Param;
    } cases[] = {
        {"", "m", "s", "emoteKey"},
        {"k", "", "s", "matchUuid"},
        {"k", "m", "", "senderUuid"},
    };
    for (const auto& [key, match, sender, param] : cases) {
        try {
            Emote(key, match, 1, sender, "u");
            // Reached only if the constructor accepted the empty value. ADD_FAILURE does not leave
            // the test, so the remaining rows still run.
            ADD_FAILURE() << param;
        } catch (const ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), param);
        }
    }
    // The emote's own id may be empty, unlike the other three texts.
    EXPECT_NO_THROW(Emote("k", "m", 1, "s", ""));
}

TEST(Emote, JsonRoundTrip)
{
    const Emote emote("thumbs", "match-1", 17, "player-1", "e-1");
    const Json json = emote.ToJson();
    EXPECT_EQ(json.dump(),
        R"({"emote_key":"thumbs","step":17,"match_uuid":"match-1","player_uuid":"player-1","uuid":"e-1"})");
    // Goes through text and back, so a value that is lost in writing shows up as well.
    EXPECT_EQ(Emote::FromJson(Json::parse(json.dump())), emote);
    EXPECT_EQ(emote.ToData(), json);
    EXPECT_EQ(emote.ToString(), "<Emote thumbs Step:17 UUID:e-1>");
}

TEST(AutorotateSetting, JsonForm)
{
    EXPECT_EQ(AutorotateSetting {true}.ToString(), R"({"autorotate":true})");
    EXPECT_TRUE(AutorotateSetting::FromData(Json::parse(R"({"autorotate":true})")).Autorotate);
}

} // namespace
} // namespace Kavelo
