/*
 * Plays the server side of multiplayer in memory: requests read and change the JSON records in
 * _matches, and messages that nobody requested go back through the attached bus. Control enters in
 * two ways. Responders registered by topic and key return a reply to the bridge, while OnSend
 * reacts to a sent message by starting a push that waits for ResponseDelay. Both work on the same
 * records and the same signed-in user, so Attach has to come before whatever depends on the user
 * or the bus.
 */
#include "Developer/Services/DeveloperHost.h"

#include "Match/Wire/MatchMask.h"
#include "Match/Wire/WireDateTime.h"
#include "Messaging/ITopicMessageBus.h"
#include "Messaging/LocalUser.h"
#include "Messaging/TopicMessageStatus.h"
#include "Models/MatchEnums.h"
#include "Runtime/JsonFull.h"
#include "Runtime/MainLoop.h"
#include "Tools/Constants/Names.h"
#include "Tools/Constants/ServerUrls.h"

#include <algorithm>
#include <fmt/format.h>

namespace Kavelo {

namespace {

// Store and Hide also reply with this code when the payload lacks the shape they need, not just
// for an unknown match.
constexpr int NotFound = 404;

/// A reply on the request's own topic and key; the bridge sets the reply id.
TopicMessage Reply(const TopicMessage& request, int code, Data data = Data::object())
{
    // Without data the payload is an empty object, not a null pointer. Code 0 is what the handlers
    // use for success.
    return TopicMessage(request.Topic(), request.Key(), request.Version(), code, {}, {}, request.MatchUuid(),
        false, std::make_shared<const Data>(std::move(data)));
}

// Only the four listed statuses count as running, so a status added to the enum later is taken as
// over until it is listed here. A record without a status is read as 0.
bool IsOver(const Json& record)
{
    switch (MultiplayerMatchStatus(record.value("status", 0))) {
    case MultiplayerMatchStatus::Matching:
    case MultiplayerMatchStatus::Open:
    case MultiplayerMatchStatus::Starting:
    case MultiplayerMatchStatus::Loading:
        return false;
    default:
        return true;
    }
}

bool IsBlitz(const Json& record)
{
    return MatchMask::GetMatchType(record.value("mask", 0)) == MatchType::Blitz;
}

} // namespace

// Loads the samples of all testers into one list, six testers with six matches each, so 36
// records. IsListed later picks out those of the signed-in player. Sample times are relative to
// the loop's clock at this moment.
DeveloperHost::DeveloperHost(MainLoop& loop)
    : _loop(loop), _bridge(ResponseDelay, [this](const TopicMessage& message) { OnSend(message); })
{
    AddResponders();
    for (const auto& tester : DeveloperSamples::Testers())
        for (Json& record : DeveloperSamples::MatchesOf(tester, loop.UtcNow()))
            _matches.push_back(std::move(record));
}

// _pushes is declared last and so is destroyed first, while the members that PushAfter reaches
// through its raw host pointer still exist.
DeveloperHost::~DeveloperHost() = default;

// Keeps plain pointers and owns neither object, so both have to live until Detach.
void DeveloperHost::Attach(ITopicMessageBus& bus, const LocalUser& localUser)
{
    _bus = &bus;
    _localUser = &localUser;
}

void DeveloperHost::Detach()
{
    // Pushes still waiting are dropped before the pointers are cleared. The records and the hidden
    // set stay, so a later Attach finds the matches as they were left.
    _pushes.CancelAll();
    _bus = nullptr;
    _localUser = nullptr;
}

Data DeveloperHost::Settings()
{
    // The addresses stay the build's own: the script has no servers of its own to name.
    return Data {{"apitoril_url", ServerUrls::ApiTorilUrl}, {"audio_volume", 1.0},
        {"cdn_url", ServerUrls::CdnUrl}, {"emotes_enabled_globally", true}, {"haptics_frequency", 1},
        {"casual_moves_per_interstitial", 7}, {"pip_theme", 1}, {"spinner_highlight_enabled", true}};
}

void DeveloperHost::AddResponders()
{
    const std::string match(TMTopic::Match);
    // Three keys share Store, which looks at the request's key where they differ.
    const std::pair<std::string, TopicMessage (DeveloperHost::*)(const TopicMessage&)> matchKeys[] = {
        {"GET", &DeveloperHost::Fetch},
        {"SET", &DeveloperHost::Store},
        {"MOVE", &DeveloperHost::Store},
        {"COMPLETE", &DeveloperHost::Store},
        {"ACCEPT", &DeveloperHost::Accept},
        {"QUIT", &DeveloperHost::Quit},
        {"HIDE_MATCHES", &DeveloperHost::Hide},
    };
    // The table is local to this call, so each responder captures its own copy of the member
    // function pointer.
    for (const auto& [key, handler] : matchKeys)
        _bridge.AddRequestReplyResponder(
            match, key, [this, handler](const TopicMessage& request) { return (this->*handler)(request); });
    _bridge.AddRequestReplyResponder(std::string(TMTopic::Player), "LOOKUP",
        [this](const TopicMessage& request) { return Lookup(request); });
    _bridge.AddRequestReplyResponder(std::string(TMTopic::MatchList), "LIST",
        [this](const TopicMessage& request) { return MatchList(request); });
}

void DeveloperHost::OnSend(const TopicMessage& message)
{
    // Other match keys, such as "MOVE", also end at the return below; their answers come from the
    // responders.
    if (message.Topic() == TMTopic::Match) {
        if (message.Key() == "REMATCH_CASUAL" || message.Key() == "PLAY_AGAIN")
            Rematch(message.MatchUuid());
        else if (message.Key() == "DECLINE_REMATCH_CASUAL")
            Push(TopicMessage(TMTopic::GameUI, "UNLOAD_GAME"));
        return;
    }
    if (message.Topic() != TMTopic::GameUI)
        return;
    if (message.Key() == "GAME_READY") {
        // Both pushes wait equally long; the acknowledgement is started first, ahead of the
        // settings.
        Push(TopicMessage(TMTopic::GameUI, "GAME_READY_ACK"));
        Push(TopicMessage(TMTopic::GameSettings, "DATA", 0, 0, {}, {}, {}, false,
            std::make_shared<const Data>(Settings())));
    } else if (message.Key() == "EXIT_GAME") {
        Push(TopicMessage(TMTopic::GameUI, "UNLOAD_GAME"));
    } else if (message.Key() == "PROMPT_RESIGN") {
        // The player confirms at once: no host is there to ask.
        Json* record = FindMatch(message.MatchUuid());
        // Ignored without any push when the match is unknown, already over or nobody is signed in.
        if (!record || IsOver(*record) || !_localUser)
            return;
        // The record changes first, so that the pushed copy already shows the match as given up.
        GiveUp(*record, _localUser->Uuid());
        Push(TopicMessage(TMTopic::Match, "DATA", 0, 0, {}, {}, message.MatchUuid(), false,
            std::make_shared<const Data>(Sent(*record))));
    }
}

TopicMessage DeveloperHost::Lookup(const TopicMessage& request)
{
    // A missing payload, or a username that is not a string, becomes an empty name and is looked
    // up like any other.
    const Data* data = request.Payload().get();
    const std::string username = data && data->contains("username") && (*data)["username"].is_string()
        ? (*data)["username"].get<std::string>()
        : std::string();
    const DeveloperSamples::Tester* tester = DeveloperSamples::FindPlayer(username);
    if (!tester)
        return Reply(request, NotFound);
    return Reply(request, 0,
        Data {{"player",
            {{"player_uuid", tester->Uuid}, {"username", tester->Username}, {"is_online", "online"},
                {"status", 0}, {"score", 0}, {"access_mask", 1}}}});
}

TopicMessage DeveloperHost::MatchList(const TopicMessage& request)
{
    // Both arrays are present even when empty. Records keep the order of _matches, so a rematch,
    // inserted at the front, leads the active ones.
    Data lists {{"active_matches", Json::array()}, {"past_matches", Json::array()}};
    for (const Json& record : _matches)
        if (IsListed(record))
            lists[IsOver(record) ? "past_matches" : "active_matches"].push_back(Sent(record));
    return Reply(request, 0, std::move(lists));
}

TopicMessage DeveloperHost::Fetch(const TopicMessage& request)
{
    // At step 0 each "GET" of a blitz match sets a new full deadline, so opening it twice restarts
    // the clock. From step 1 on the deadline stays as Store left it.
    Json* record = FindMatch(request.MatchUuid());
    if (!record)
        return Reply(request, NotFound);
    // A blitz match that nobody has dealt yet starts its clock when it is opened.
    if (IsBlitz(*record) && record->value("step", 0) == 0)
        (*record)["expires"] =
            WireDateTime::Format(_loop.UtcNow() + std::chrono::seconds(DeveloperSamples::BlitzTurnSeconds));
    return Reply(request, 0, Sent(*record));
}

TopicMessage DeveloperHost::Store(const TopicMessage& request)
{
    Json* record = FindMatch(request.MatchUuid());
    if (!record || !request.Payload() || !request.Payload()->is_object())
        return Reply(request, NotFound);
    // Read before the payload replaces the whole record, since any field the payload lacks is
    // lost. For blitz these two are put back, so the sender cannot change the timeout.
    const Json expires = record->value("expires", Json());
    const Json timeout = record->value("timeout", Json());
    *record = *request.Payload();
    (*record)["updated"] = WireDateTime::Format(_loop.UtcNow());
    // The mask is read from the record just stored. With 10 seconds left, a "SET" keeps those 10
    // seconds, while "MOVE" and "COMPLETE" start a full BlitzTurnSeconds.
    if (IsBlitz(*record)) {
        // A move hands the next player a whole turn; an open turn keeps the running deadline.
        (*record)["expires"] = request.Key() == "SET"
            ? expires
            : Json(WireDateTime::Format(
                  _loop.UtcNow() + std::chrono::seconds(DeveloperSamples::BlitzTurnSeconds)));
        (*record)["timeout"] = timeout;
    }
    return Reply(request, 0, Sent(*record));
}

TopicMessage DeveloperHost::Accept(const TopicMessage& request)
{
    Json* record = FindMatch(request.MatchUuid());
    if (!record)
        return Reply(request, NotFound);
    // Only a match still in Matching is opened; accepting it again changes nothing and still
    // replies with 0.
    if (MultiplayerMatchStatus(record->value("status", 0)) == MultiplayerMatchStatus::Matching) {
        (*record)["status"] = int(MultiplayerMatchStatus::Open);
        (*record)["updated"] = WireDateTime::Format(_loop.UtcNow());
    }
    return Reply(request, 0);
}

TopicMessage DeveloperHost::Quit(const TopicMessage& request)
{
    Json* record = FindMatch(request.MatchUuid());
    if (!record)
        return Reply(request, NotFound);
    // A match that is already over keeps its result, and the reply is still 0.
    if (!IsOver(*record) && _localUser)
        GiveUp(*record, _localUser->Uuid());
    return Reply(request, 0);
}

TopicMessage DeveloperHost::Hide(const TopicMessage& request)
{
    const Data* data = request.Payload().get();
    // Only a missing user or a malformed list fails the whole request. Single entries that are
    // unknown, still running or not on the player's list are skipped, and the reply is 0.
    if (!_localUser || !data || !data->contains("match_uuids") || !(*data)["match_uuids"].is_array())
        return Reply(request, NotFound);
    for (const Json& uuid : (*data)["match_uuids"]) {
        const Json* record = uuid.is_string() ? FindMatch(uuid.get<std::string>()) : nullptr;
        // Hidden per player, so the opponent still sees the match in their own list.
        if (record && IsListed(*record) && IsOver(*record))
            _hidden.emplace(_localUser->Uuid(), uuid.get<std::string>());
    }
    return Reply(request, 0);
}

void DeveloperHost::Rematch(const std::string& matchUuid)
{
    const Json* finished = FindMatch(matchUuid);
    if (!finished || !_localUser)
        return;
    // The same players and kind of match, the one who asked to move first, before its deal.
    Json record = *finished;
    // The first 23 characters are the uuid without its last group: the first rematch of
    // "5a3c0000-0003-4000-8000-000000000002" becomes "5a3c0000-0003-4000-8000-000000000101". The
    // counter is shared by all matches and starts above the sample numbers 1 to 6, so the new
    // uuids do not repeat.
    const std::string uuid = fmt::format("{}-{:012d}", matchUuid.substr(0, 23), 100 + ++_rematches);
    const UtcTime now = _loop.UtcNow();
    record["match_uuid"] = uuid;
    record["created"] = WireDateTime::Format(now);
    record["updated"] = WireDateTime::Format(now);
    // Step 0 with null match data marks a match that nobody has dealt, the state in which Fetch
    // starts a blitz clock.
    record["step"] = 0;
    record["status"] = int(MultiplayerMatchStatus::Open);
    record["active_player_uuid"] = _localUser->Uuid();
    record["match_data"] = nullptr;
    record["related_chat_uuid"] = "chat-" + uuid;
    for (auto& [player, seat] : record["players"].items())
        if (seat.is_object()) {
            seat["status"] = int(PlayerInMatchStatus::InProgress);
            seat["score"] = 0;
        }
    if (IsBlitz(record))
        record["expires"] =
            WireDateTime::Format(now + std::chrono::seconds(DeveloperSamples::BlitzTurnSeconds));
    // Inserting moves the other records, so finished and any other pointer from FindMatch must not
    // be used after this. The new record is in place before the module is told to switch to it.
    _matches.insert(_matches.begin(), std::move(record));
    Push(TopicMessage(TMTopic::GameUI, "SWITCH_MULTIPLAYER_GAME", 0, 0, {}, {}, uuid));
}

// Callers check IsOver first, because this overwrites the status of the match and of both players.
// If tester1 gives up, that seat becomes Quit and the other one QuitOn; scores and step stay as
// they are.
void DeveloperHost::GiveUp(Json& record, const std::string& playerUuid)
{
    record["status"] = int(MultiplayerMatchStatus::Quit);
    record["updated"] = WireDateTime::Format(_loop.UtcNow());
    for (auto& [uuid, player] : record["players"].items())
        if (player.is_object())
            player["status"] =
                int(uuid == playerUuid ? PlayerInMatchStatus::Quit : PlayerInMatchStatus::QuitOn);
}

bool DeveloperHost::IsListed(const Json& record) const
{
    if (!_localUser)
        return false;
    const std::string uuid = _localUser->Uuid();
    const auto players = record.find("players");
    // True only for a match in which the user has a seat and which that same user has not hidden.
    return players != record.end() && players->is_object() && players->contains(uuid) &&
        !_hidden.contains({uuid, record.value("match_uuid", "")});
}

// The pointer leads into _matches and holds only until a record is inserted. Null means that no
// record has this uuid.
Json* DeveloperHost::FindMatch(const std::string& matchUuid)
{
    for (Json& record : _matches)
        if (record.value("match_uuid", "") == matchUuid)
            return &record;
    return nullptr;
}

Json DeveloperHost::Sent(const Json& record) const
{
    // The server time goes into a copy, so the stored record is not touched by sending it.
    Json sent = record;
    sent["server_time"] = WireDateTime::Format(_loop.UtcNow());
    return sent;
}

void DeveloperHost::Push(TopicMessage message)
{
    // _pushes holds the waiting task, which lets Detach cancel it.
    _pushes.Start(PushAfter(this, std::make_shared<const TopicMessage>(std::move(message))));
}

Task<> DeveloperHost::PushAfter(DeveloperHost* host, TopicMessagePtr message)
{
    co_await Delay(Seconds(ResponseDelay));
    // Checked after the wait, not before it, because the bus may have been attached or detached in
    // the meantime.
    if (host->_bus)
        host->_bus->MockMessageReceived(std::move(message));
}

} // namespace Kavelo
