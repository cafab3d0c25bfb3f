#include "Host/MatchServer.h"

#include "Match/Wire/MatchMask.h"
#include "Match/Wire/WireDateTime.h"

#include <fmt/format.h>

namespace Kavelo::Hosting {

namespace {

constexpr int Success = 0;
constexpr int NotPlayersTurn = 403;
constexpr int NotFound = 404;
constexpr int MatchStepOutOfOrder = 406;
constexpr int Conflict = 409;
constexpr int PlayerNotInMatch = 417;

Json PlayerObject(const Seat& seat, PlayerInMatchStatus status)
{
    return Json {{"player_uuid", seat.Uuid}, {"username", seat.Username}, {"status", int(status)},
        {"is_online", "online"}, {"score", 0}, {"access_mask", 1}};
}

bool IsPlayable(const Json& record)
{
    const int status = record.value("status", 0);
    return status == int(MultiplayerMatchStatus::Open) || status == int(MultiplayerMatchStatus::Loading);
}

} // namespace

MatchServer::MatchServer(UtcTime now) : _now(now)
{
}

std::string MatchServer::CreateMatch(const MatchSetup& setup)
{
    StoredMatch match;
    match.Setup = setup;
    if (match.Setup.Uuid.empty())
        match.Setup.Uuid = fmt::format("5e7e7e7e-0000-4000-8000-{:012d}", ++_made);
    const std::string uuid = match.Setup.Uuid;
    match.Joined = !(setup.Type == MatchType::Blitz && setup.WaitForOpponent);
    const auto status = match.Joined ? PlayerInMatchStatus::InProgress : PlayerInMatchStatus::Loading;
    Json players = Json::object();
    players[setup.Seats[0].Uuid] = PlayerObject(setup.Seats[0], status);
    if (match.Joined)
        players[setup.Seats[1].Uuid] = PlayerObject(setup.Seats[1], status);
    match.Record = Json {{"match_uuid", uuid}, {"updated", WireDateTime::Format(_now)},
        {"created", WireDateTime::Format(_now)},
        {"mask", MatchMask::GetMask(setup.Type, setup.Variant, setup.WinScoreLevel, setup.Opponent)},
        {"step", 0}, {"match_data", nullptr}, {"active_player_uuid", setup.Seats[0].Uuid},
        {"status", int(match.Joined ? MultiplayerMatchStatus::Open : MultiplayerMatchStatus::Loading)},
        {"unread_chat_message_count", 0}, {"related_chat_uuid", "chat-" + uuid}, {"emotes", nullptr},
        {"players", std::move(players)}};
    match.Expires = _now + std::chrono::seconds(setup.TurnSeconds);
    _matches[uuid] = std::move(match);
    return uuid;
}

std::vector<Delivery> MatchServer::Join(const std::string& matchUuid)
{
    auto found = _matches.find(matchUuid);
    if (found == _matches.end() || found->second.Joined)
        return {};
    StoredMatch& match = found->second;
    match.Joined = true;
    match.Record["players"][match.Setup.Seats[0].Uuid]["status"] = int(PlayerInMatchStatus::InProgress);
    match.Record["players"][match.Setup.Seats[1].Uuid] =
        PlayerObject(match.Setup.Seats[1], PlayerInMatchStatus::InProgress);
    match.Record["status"] = int(MultiplayerMatchStatus::Open);
    match.Expires = _now + std::chrono::seconds(match.Setup.TurnSeconds);
    Touch(match);
    return PushToBoth(matchUuid);
}

std::vector<Delivery> MatchServer::Receive(const std::string& playerUuid, const Json& message)
{
    if (message.value("topic", "") != "CLIENT.MATCH")
        return {};
    const std::string key = message.value("key", "");
    const std::string uuid = message.value("mid", Json("")).is_string() ? message.value("mid", "") : "";
    const bool isRequest = !message.value("requestid", "").empty();
    auto found = _matches.find(uuid);

    if (key == "SET" || key == "MOVE" || key == "COMPLETE") {
        if (found == _matches.end())
            return {Refuse(playerUuid, message, NotFound, "no such match")};
        return Publish(playerUuid, message, found->second);
    }
    if (key == "SAVE_AI_MATCH" || key == "COMPLETE_AI_MATCH") {
        ++Accepted[key];
        AIMatches[uuid] = message.value("data", Json::object());
        return {};
    }
    if (key == "REMATCH_CASUAL" || key == "DECLINE_REMATCH_CASUAL" || key == "PLAY_AGAIN" ||
        key == "REMATCH_AI") {
        ++Accepted[key];
        return {};
    }
    if (key != "GET" && key != "GAME_LOADED" && key != "EMOTE" && key != "RESET_TIMER" &&
        key != "ACKNOWLEDGE_END")
        return {};

    if (found == _matches.end())
        return isRequest ? std::vector<Delivery> {Refuse(playerUuid, message, NotFound, "no such match")}
                         : std::vector<Delivery> {};
    StoredMatch& match = found->second;
    if (Other(match, playerUuid).empty())
        return isRequest
            ? std::vector<Delivery> {Refuse(playerUuid, message, PlayerNotInMatch, "not a player")}
            : std::vector<Delivery> {};
    ++Accepted[key];
    std::vector<Delivery> out;
    if (key == "GET") {
        out.push_back(Reply(playerUuid, message, Success, Record(uuid)));
    } else if (key == "EMOTE") {
        out.push_back(Reply(playerUuid, message, Success, Json::object()));
        if (match.Joined)
            out.push_back({Other(match, playerUuid),
                Json {{"topic", "CLIENT.MATCH"}, {"key", "BROADCAST_EMOTE"}, {"code", 0}, {"mid", uuid},
                    {"requestid", ""}, {"replyid", ""}, {"data", message.value("data", Json::object())}}});
    } else if (key == "RESET_TIMER") {
        // Only the player on the clock may restart it, and only while the turn is running.
        if (match.Setup.Type == MatchType::Blitz && IsPlayable(match.Record) &&
            match.Record.value("active_player_uuid", "") == playerUuid) {
            match.Expires = _now + std::chrono::seconds(match.Setup.TurnSeconds);
            Touch(match);
            for (Delivery& push : PushToBoth(uuid))
                out.push_back(std::move(push));
        }
    } else if (key == "ACKNOWLEDGE_END") {
        EndAcknowledged[uuid].push_back(playerUuid);
    } else if (isRequest) {
        out.push_back(Reply(playerUuid, message, Success, Json::object()));
    }
    return out;
}

std::vector<Delivery> MatchServer::Publish(
    const std::string& playerUuid, const Json& message, StoredMatch& match)
{
    const std::string key = message.value("key", "");
    const Json data = message.value("data", Json::object());
    Json& record = match.Record;
    const std::string uuid = record["match_uuid"];
    if (data.value("match_uuid", Json("")) != uuid)
        return {Refuse(playerUuid, message, Conflict, "the record is of another match")};
    const std::string other = Other(match, playerUuid);
    if (other.empty())
        return {Refuse(playerUuid, message, PlayerNotInMatch, "not a player")};
    // A module tries a publish again when its answer went astray: the same turn a second time is
    // answered as the first was, and changes nothing.
    if (data.value("step", 0) == record.value("step", 0) &&
        data.value("match_data", Json()) == record["match_data"] && record["match_data"].is_object() &&
        record["match_data"].value("id", "") == playerUuid) {
        ++Repeated[key];
        return {Reply(playerUuid, message, Success, Record(uuid))};
    }
    if (!IsPlayable(record))
        return {Refuse(
            playerUuid, message, Conflict, fmt::format("the match is over ({})", int(record["status"])))};
    if (record.value("active_player_uuid", "") != playerUuid)
        return {Refuse(playerUuid, message, NotPlayersTurn, "not the player's turn")};
    const int step = data.value("step", 0);
    if (step <= record.value("step", 0))
        return {Refuse(playerUuid, message, MatchStepOutOfOrder,
            fmt::format("step {} after {}", step, record.value("step", 0)))};

    ++Accepted[key];
    History.push_back({key, playerUuid, step, data.value("match_data", Json())});
    if (match.Setup.Type == MatchType::Blitz && key != "SET") {
        const double left = std::chrono::duration<double>(match.Expires - _now).count();
        LeastSecondsLeft = std::min(LeastSecondsLeft.value_or(left), left);
    }
    record["step"] = step;
    record["match_data"] = data.value("match_data", Json());
    const Json sentPlayers = data.value("players", Json::object());
    for (auto& [playerKey, player] : record["players"].items()) {
        if (!sentPlayers.contains(playerKey) || !sentPlayers[playerKey].is_object())
            continue;
        player["score"] = sentPlayers[playerKey].value("score", player.value("score", 0));
        if (key == "COMPLETE")
            player["status"] = sentPlayers[playerKey].value("status", player.value("status", 0));
    }
    if (key == "MOVE") {
        record["active_player_uuid"] = other;
        match.Expires = _now + std::chrono::seconds(match.Setup.TurnSeconds);
    } else if (key == "COMPLETE") {
        record["status"] = data.value("status", int(MultiplayerMatchStatus::Ended));
    }
    Touch(match);
    std::vector<Delivery> out {Reply(playerUuid, message, Success, Record(uuid))};
    if (match.Joined)
        out.push_back({other, DataPush(uuid)});
    return out;
}

std::vector<Delivery> MatchServer::AdvanceTo(UtcTime now)
{
    _now = std::max(_now, now);
    std::vector<Delivery> out;
    for (auto& [uuid, match] : _matches) {
        if (match.Setup.Type != MatchType::Blitz || !IsPlayable(match.Record) || match.Expires >= _now)
            continue;
        Json& record = match.Record;
        const std::string late =
            match.Joined ? record.value("active_player_uuid", "") : match.Setup.Seats[0].Uuid;
        record["status"] = int(MultiplayerMatchStatus::TimeExpired);
        for (auto& [playerKey, player] : record["players"].items())
            player["status"] = int(
                playerKey == late ? PlayerInMatchStatus::TimeExpired : PlayerInMatchStatus::TimeExpiredOn);
        Touch(match);
        for (Delivery& push : PushToBoth(uuid))
            out.push_back(std::move(push));
    }
    return out;
}

std::vector<Delivery> MatchServer::Resign(const std::string& matchUuid, const std::string& playerUuid)
{
    auto found = _matches.find(matchUuid);
    if (found == _matches.end() || Other(found->second, playerUuid).empty() ||
        !IsPlayable(found->second.Record))
        return {};
    Json& record = found->second.Record;
    record["status"] = int(MultiplayerMatchStatus::Quit);
    for (auto& [playerKey, player] : record["players"].items())
        player["status"] =
            int(playerKey == playerUuid ? PlayerInMatchStatus::Quit : PlayerInMatchStatus::QuitOn);
    Touch(found->second);
    return PushToBoth(matchUuid);
}

Json MatchServer::Record(const std::string& matchUuid) const
{
    const auto found = _matches.find(matchUuid);
    if (found == _matches.end())
        return nullptr;
    Json record = found->second.Record;
    record["server_time"] = WireDateTime::Format(_now);
    if (found->second.Setup.Type == MatchType::Blitz) {
        record["expires"] = WireDateTime::Format(found->second.Expires);
        record["timeout"] = found->second.Setup.TurnSeconds;
    }
    return record;
}

Json MatchServer::DataPush(const std::string& matchUuid) const
{
    return Json {{"topic", "CLIENT.MATCH"}, {"key", "DATA"}, {"ver", 0}, {"code", 0},
        {"data", Record(matchUuid)}, {"mid", matchUuid}, {"requestid", ""}, {"replyid", ""}};
}

Delivery MatchServer::Reply(const std::string& playerUuid, const Json& request, int code, Json data) const
{
    return {playerUuid,
        Json {{"topic", request.value("topic", "")}, {"key", request.value("key", "")}, {"ver", 0},
            {"code", code}, {"data", std::move(data)}, {"mid", request.value("mid", Json(""))},
            {"requestid", ""}, {"replyid", request.value("requestid", "")}}};
}

Delivery MatchServer::Refuse(const std::string& playerUuid, const Json& request, int code, std::string why)
{
    Refusals.push_back({playerUuid, request.value("key", ""),
        request.value("mid", Json("")).is_string() ? request.value("mid", "") : "", code, std::move(why)});
    return Reply(playerUuid, request, code, Json::object());
}

std::vector<Delivery> MatchServer::PushToBoth(const std::string& matchUuid) const
{
    const StoredMatch& match = _matches.at(matchUuid);
    std::vector<Delivery> out {{match.Setup.Seats[0].Uuid, DataPush(matchUuid)}};
    if (match.Joined)
        out.push_back({match.Setup.Seats[1].Uuid, DataPush(matchUuid)});
    return out;
}

std::string MatchServer::Other(const StoredMatch& match, const std::string& playerUuid) const
{
    if (playerUuid == match.Setup.Seats[0].Uuid)
        return match.Setup.Seats[1].Uuid;
    if (playerUuid == match.Setup.Seats[1].Uuid && match.Joined)
        return match.Setup.Seats[0].Uuid;
    return {};
}

void MatchServer::Touch(StoredMatch& match)
{
    match.Record["updated"] = WireDateTime::Format(_now);
}

} // namespace Kavelo::Hosting
