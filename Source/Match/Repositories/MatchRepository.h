#pragma once

#include "Match/Repositories/IMatchRepository.h"
#include "Messaging/ITopicMessageBus.h"
#include "Messaging/TopicMessage.h"
#include "Tools/Diagnostics/Remote.h"
#include "Tools/Retry/RetryOptions.h"

#include <exception>

namespace Kavelo {

/// The match service over the message bus, on topic "CLIENT.MATCH". Every request that expects a
/// reply is tried again after a time-out, a lost connection, a server error or a busy match.
class MatchRepository final : public IMatchRepository {
public:
    static constexpr std::string_view Topic = "CLIENT.MATCH";

    MatchRepository(ITopicMessageBus& tmb, IAppStateLogger& appStateLogger);
    ~MatchRepository() override;
    MatchRepository(const MatchRepository&) = delete;
    MatchRepository& operator=(const MatchRepository&) = delete;

    Observable<TopicMessageMultiplayerMatchRef> IncomingMatchData() override;
    Observable<Emote> IncomingEmotes() override;
    Observable<std::string> IncomingMatchHints() override;

    Task<Option<TopicMessageMultiplayerMatchRef>> FetchMultiplayerMatch(std::string matchUuid) override;
    Task<> ConfirmMatchLoaded(std::string matchUuid) override;
    void ResetBlitzTimer(std::string matchUuid) override;
    Task<> UpdateMatch(TopicMessageAIMatchRef match) override;
    Task<> UpdateMatch(TopicMessageMultiplayerMatchRef match) override;
    Task<> CompleteTurn(TopicMessageMultiplayerMatchRef match) override;
    Task<> CompleteMatch(TopicMessageAIMatchRef match) override;
    Task<> CompleteMatch(TopicMessageMultiplayerMatchRef match) override;
    Task<> AcknowledgeMatchEnd(std::string matchUuid) override;
    Task<> SendEmote(std::string matchUuid, Emote emote) override;

    /// At most 4 attempts, waits of 0.5, 1 and 2 seconds, none started after 19 seconds.
    static RetryOptions RequestRetryOptions() { return RetryOptions(4, 0.5f, true, 19); }
    /// Only failures that another attempt may cure are retried.
    static bool ShouldRetryException(const std::exception& failure);

private:
    Task<TopicMessagePtr> RetryRequestReply(TopicMessage message);
    void SendMatch(std::string_view key, const TopicMessageMatch& match);
    Task<> RequestMatch(std::string_view key, const TopicMessageMatch& match);
    static Task<> IgnoreReply(Task<TopicMessagePtr> reply);
    static Task<Option<TopicMessageMultiplayerMatchRef>> ReadFetched(
        Task<TopicMessagePtr> reply, std::string matchUuid);

    ITopicMessageBus& _tmb;
    IAppStateLogger& _appStateLogger;
};

} // namespace Kavelo
