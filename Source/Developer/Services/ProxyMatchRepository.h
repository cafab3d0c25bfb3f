#pragma once

#include "Developer/Services/ProxyPlayerMatches.h"
#include "Messaging/ITopicMessageBus.h"
#include "Messaging/TopicMessage.h"
#include "Runtime/Task.h"
#include "Tools/Functional/Option.h"

#include <string>
#include <vector>

namespace Kavelo {

/// The match lobby over the message bus, for the developer menus: the player's list of matches, and
/// creating, joining, accepting, quitting and hiding matches, each as one request to the host.
class ProxyMatchRepository {
public:
    static constexpr std::string_view MatchTopic = "CLIENT.MATCH";
    static constexpr std::string_view MatchListTopic = "CLIENT.MATCH_LIST";

    explicit ProxyMatchRepository(ITopicMessageBus& tmb);
    ~ProxyMatchRepository();
    ProxyMatchRepository(const ProxyMatchRepository&) = delete;
    ProxyMatchRepository& operator=(const ProxyMatchRepository&) = delete;

    /// The player's matches; empty lists when the reply holds no list. Every failure reaches the caller.
    Task<ProxyPlayerMatches> FetchMatchList(std::string localUserUuid);
    /// A challenge to one opponent with a packed match mask; the match the server made, if it says.
    Task<Option<TopicMessageMultiplayerMatchRef>> StartMatch(std::string opponentUuid, int matchMask);
    /// A match against whoever the server pairs the player with.
    Task<Option<TopicMessageMultiplayerMatchRef>> JoinRandomMatch(int matchMask);

    // A refusal by the host ends in a console line; a time-out and any other error reach the caller.
    Task<> AcceptMatch(std::string matchUuid);
    Task<> QuitMatch(std::string matchUuid);
    Task<> HideMatches(std::vector<MultiplayerMatchRef> matches);

    /// Fetches the match and hands the reply to the bus's subscribers as if the host had pushed it.
    /// Runs on its own; a failure ends it silently.
    void MockPushMatchData(std::string matchUuid);

private:
    static Task<ProxyPlayerMatches> ReadMatchList(Task<TopicMessagePtr> reply, std::string localUserUuid);
    static Task<Option<TopicMessageMultiplayerMatchRef>> ReadMatch(Task<TopicMessagePtr> reply);
    static Task<> LogRefusal(Task<TopicMessagePtr> reply);
    static Task<> PushReply(ITopicMessageBus* tmb, Task<TopicMessagePtr> reply);

    ITopicMessageBus& _tmb;
    TaskScope _tasks;
};

} // namespace Kavelo
