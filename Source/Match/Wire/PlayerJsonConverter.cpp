/*
 * Converts players and users to and from JSON. ReadJson passes the whole player object to ReadUser
 * for the identity and then reads the player's own keys from the same object, so the check for the
 * uuid covers both ways in.
 */
#include "Match/Wire/PlayerJsonConverter.h"

#include "Match/Wire/WireReading.h"
#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"

namespace Kavelo {

using namespace WireReading;

User PlayerJsonConverter::ReadUser(const Json& json)
{
    RequireObject(json, "a user");
    auto uuid = json.find("player_uuid");
    // Only a missing uuid or one that is not text fails here; an empty text passes this test.
    if (uuid == json.end() || !uuid->is_string())
        throw FormatException("a player without \"player_uuid\"");
    std::string username;
    ReadText(json, "username", username);
    return User(uuid->get<std::string>(), std::move(username));
}

Json PlayerJsonConverter::WriteUser(const User& user)
{
    return Json {{"player_uuid", user.Uuid()}, {"username", user.Username()}};
}

PlayerRef PlayerJsonConverter::ReadJson(const Json& json)
{
    if (json.is_null())
        return nullptr;
    auto user = std::make_shared<const User>(ReadUser(json));
    // A record without "status" reads as a game in progress.
    auto status = PlayerInMatchStatus::InProgress;
    std::string onlineStatus;
    std::int32_t score = 0;
    std::int32_t accessMask = 0;
    ReadEnum(json, "status", status);
    ReadText(json, "is_online", onlineStatus);
    ReadInt(json, "score", score);
    ReadInt(json, "access_mask", accessMask);
    return std::make_shared<const Player>(
        std::move(user), status, std::move(onlineStatus), score, accessMask);
}

Json PlayerJsonConverter::WriteJson(const Player& player)
{
    // Since the access mask is left out, a player that is written and read back has 0 there.
    return Json {{"player_uuid", player.Uuid()}, {"username", player.Username()},
        {"status", static_cast<int>(player.Status())}, {"is_online", player.OnlineStatus()},
        {"score", player.Score()}};
}

} // namespace Kavelo
