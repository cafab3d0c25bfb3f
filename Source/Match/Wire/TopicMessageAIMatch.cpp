/*
 * Adds the keys of a match against the computer to those that the base class handles. Writing goes
 * from the common keys to its own and ends with the turn record; reading fills a default object.
 */
#include "Match/Wire/TopicMessageAIMatch.h"

#include "Match/Wire/WireReading.h"
#include "Runtime/JsonFull.h"

namespace Kavelo {

using namespace WireReading;

TopicMessageAIMatch::TopicMessageAIMatch(std::string uuid, Option<UtcTime> updated, Option<UtcTime> created,
    std::int32_t step, std::int32_t mask, std::string localUserUuid, AIMatchDifficulty difficulty,
    std::int32_t playerScore, std::int32_t aiScore, Option<Kavelo::MatchData> matchData)
    : TopicMessageMatch(
          std::move(uuid), std::move(updated), std::move(created), step, mask, std::move(matchData)),
      LocalUserUuid(std::move(localUserUuid)), PlayerScore(playerScore), AIScore(aiScore),
      Difficulty(difficulty)
{
}

Json TopicMessageAIMatch::ToJson() const
{
    Json object = Json::object();
    WriteCommonKeys(object);
    object["player_uuid"] = LocalUserUuid;
    object["player_score"] = PlayerScore;
    object["ai_score"] = AIScore;
    // The cast has no range check, so a number outside the enumeration goes out as it came in.
    object["difficulty"] = static_cast<int>(Difficulty);
    WriteMatchData(object);
    return object;
}

TopicMessageAIMatch TopicMessageAIMatch::FromJson(const Json& json)
{
    RequireObject(json, "an AI match");
    TopicMessageAIMatch match;
    // This also takes in "match_data", which is why no separate read matches the WriteMatchData
    // call.
    match.ReadCommonKeys(json);
    ReadText(json, "player_uuid", match.LocalUserUuid);
    ReadInt(json, "player_score", match.PlayerScore);
    ReadInt(json, "ai_score", match.AIScore);
    ReadEnum(json, "difficulty", match.Difficulty);
    return match;
}

Data TopicMessageAIMatch::ToData() const
{
    // The base class's ToString gets its text through this override.
    return ToJson();
}

} // namespace Kavelo
