/*
 * Reads and writes the record of a match between two people on top of the common match keys. The
 * two directions are not symmetrical: FromJson also takes the server's time, the deadline and the
 * turn length, which ToJson leaves out. Emotes and players are converted one by one by their own
 * converters, and an exception from one of them ends the reading of the whole record.
 */
#include "Match/Wire/TopicMessageMultiplayerMatch.h"

#include "Match/Wire/PlayerJsonConverter.h"
#include "Match/Wire/WireDateTime.h"
#include "Match/Wire/WireReading.h"
#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"

namespace Kavelo {

using namespace WireReading;

// Server time, deadline and turn length are not parameters, so they keep their defaults in a match
// built this way.
TopicMessageMultiplayerMatch::TopicMessageMultiplayerMatch(std::string uuid, Option<UtcTime> updated,
    Option<UtcTime> created, std::int32_t step, std::int32_t mask, std::string activePlayerUuid,
    MultiplayerMatchStatus status, std::int32_t chatUnreadCount, std::string relatedChatUuid,
    Option<std::vector<Emote>> emotes, Option<PlayersDict> players, Option<Kavelo::MatchData> matchData)
    : TopicMessageMatch(
          std::move(uuid), std::move(updated), std::move(created), step, mask, std::move(matchData)),
      ActivePlayerUuid(std::move(activePlayerUuid)), Status(status), ChatUnreadCount(chatUnreadCount),
      RelatedChatUuid(std::move(relatedChatUuid)), Emotes(std::move(emotes)), Players(std::move(players))
{
}

Json TopicMessageMultiplayerMatch::ToJson() const
{
    Json object = Json::object();
    WriteCommonKeys(object);
    object["active_player_uuid"] = ActivePlayerUuid;
    object["status"] = static_cast<int>(Status);
    object["unread_chat_message_count"] = ChatUnreadCount;
    object["related_chat_uuid"] = RelatedChatUuid;
    // Nothing becomes null and an empty list becomes [], so the two can still be told apart after
    // reading.
    object["emotes"] = Emotes.Select([] { return Json(nullptr); },
        [](const std::vector<Emote>& emotes) {
            Json array = Json::array();
            for (const auto& emote : emotes)
                array.push_back(emote.ToJson());
            return array;
        });
    object["players"] = Players.Select([] { return Json(nullptr); },
        [](const PlayersDict& players) {
            Json dict = Json::object();
            // A null player keeps its entry, with null as the value. If a uuid stood in the list
            // twice, the later player would replace the earlier one, as the object holds one value
            // per key.
            for (const auto& [uuid, player] : players)
                dict[uuid] = player ? PlayerJsonConverter::WriteJson(*player) : Json(nullptr);
            return dict;
        });
    WriteMatchData(object);
    return object;
}

TopicMessageMultiplayerMatch TopicMessageMultiplayerMatch::FromJson(const Json& json)
{
    RequireObject(json, "a multiplayer match");
    TopicMessageMultiplayerMatch match;
    match.ReadCommonKeys(json);
    ReadText(json, "active_player_uuid", match.ActivePlayerUuid);
    ReadEnum(json, "status", match.Status);
    match.ServerTime = WireDateTime::FromJson(json, "server_time");
    match.ExpireTime = WireDateTime::FromJson(json, "expires");
    ReadInt(json, "timeout", match.TurnDuration);
    ReadInt(json, "unread_chat_message_count", match.ChatUnreadCount);
    ReadText(json, "related_chat_uuid", match.RelatedChatUuid);
    if (auto emotes = json.find("emotes"); emotes != json.end() && !emotes->is_null()) {
        if (!emotes->is_array())
            throw FormatException("\"emotes\" is not an array");
        std::vector<Emote> read;
        read.reserve(emotes->size());
        // Emotes get no null handling of their own, unlike players: every element goes through
        // RequireObject.
        for (const auto& emote : *emotes)
            read.push_back(Emote::FromJson(RequireObject(emote, "an emote")));
        match.Emotes = std::move(read);
    }
    if (auto players = json.find("players"); players != json.end() && !players->is_null()) {
        RequireObject(*players, "\"players\"");
        PlayersDict read;
        read.reserve(players->size());
        // The key is not compared with the "player_uuid" inside the player, so code that looks up
        // a side by key relies on the record to have them agree.
        for (const auto& [uuid, player] : players->items())
            read.emplace_back(uuid, PlayerJsonConverter::ReadJson(player));
        match.Players = std::move(read);
    }
    return match;
}

Data TopicMessageMultiplayerMatch::ToData() const
{
    return ToJson();
}

} // namespace Kavelo
