#pragma once

#include "Developer/Services/DeveloperSampleMatches.h"
#include "Match/Simulated/MockTopicMessageBridge.h"
#include "Runtime/Json.h"
#include "Runtime/Task.h"

#include <set>
#include <string>
#include <vector>

namespace Kavelo {

class ITopicMessageBus;
class LocalUser;
class MainLoop;

/// The host and its servers as the developer edition plays them, on the simulated bridge: scripted
/// responders answer every request the module and its developer menus make, and what a host would
/// push comes back through the bus, a moment later. It knows the testers "tester1" to "tester6", each
/// with the sample matches, and their opponents, who can sign in to see the other side; no opponent
/// moves by itself.
///
/// - the handshake: "GAME_READY" is acknowledged, then the settings are pushed;
/// - "CLIENT.PLAYER" "LOOKUP": a known player, 404 for any other name;
/// - "CLIENT.MATCH_LIST" "LIST": the signed-in player's matches, active and past;
/// - "CLIENT.MATCH": "GET" the record, "SET", "MOVE" and "COMPLETE" store it, "ACCEPT" opens a
///   challenge, "QUIT" gives a match up, "HIDE_MATCHES" takes past matches off the player's list
///   (404 for a match it does not know);
/// - "EXIT_GAME" comes back as "UNLOAD_GAME", so that the menus return; "PROMPT_RESIGN" is taken as
///   confirmed and the match pushed as given up;
/// - a rematch or "PLAY_AGAIN" makes a new match of the same players and kind and switches to it; a
///   declined rematch unloads the match.
/// Every other request is answered with its own echo, as the simulated bridge does.
class DeveloperHost {
public:
    /// How long the host takes to answer or push, in game time.
    static constexpr float ResponseDelay = 0.25f;

    explicit DeveloperHost(MainLoop& loop);
    ~DeveloperHost();
    DeveloperHost(const DeveloperHost&) = delete;
    DeveloperHost& operator=(const DeveloperHost&) = delete;

    /// The bridge to build the module's bus over.
    MockTopicMessageBridge& Bridge() { return _bridge; }
    /// The bus over the bridge, which the pushes go through, and the signed-in user, whose matches
    /// the lists show. Until they are given, nothing is pushed and the lists are empty.
    void Attach(ITopicMessageBus& bus, const LocalUser& localUser);
    /// From here on nothing reaches the bus.
    void Detach();

    /// The settings the host gives the module: full volume, coloured pips, emotes on, and the build's
    /// own server addresses.
    static Data Settings();

private:
    void AddResponders();
    void OnSend(const TopicMessage& message);

    TopicMessage Lookup(const TopicMessage& request);
    TopicMessage MatchList(const TopicMessage& request);
    TopicMessage Fetch(const TopicMessage& request);
    TopicMessage Store(const TopicMessage& request);
    TopicMessage Accept(const TopicMessage& request);
    TopicMessage Quit(const TopicMessage& request);
    TopicMessage Hide(const TopicMessage& request);

    /// A new match between the same players, of the same kind, which the module switches to.
    void Rematch(const std::string& matchUuid);
    /// The player gives the match up: it is over, with the opponent the winner.
    void GiveUp(Json& record, const std::string& playerUuid);
    /// Whether the match is on the signed-in player's list.
    bool IsListed(const Json& record) const;
    Json* FindMatch(const std::string& matchUuid);
    /// The record as a server sends it: with its clock, and for blitz the turn's deadline.
    Json Sent(const Json& record) const;
    void Push(TopicMessage message);
    static Task<> PushAfter(DeveloperHost* host, TopicMessagePtr message);

    MainLoop& _loop;
    MockTopicMessageBridge _bridge;
    ITopicMessageBus* _bus = nullptr;
    const LocalUser* _localUser = nullptr;
    /// Every tester's sample matches, in the order the lists show them.
    std::vector<Json> _matches;
    /// The matches that each player took off their list: player uuid, match uuid.
    std::set<std::pair<std::string, std::string>> _hidden;
    int _rematches = 0;
    TaskScope _pushes;
};

} // namespace Kavelo
