#pragma once

#include "Match/Repositories/MatchRepositoryWrapperBase.h"
#include "Messaging/Network/NetworkActivity.h"

namespace Kavelo {

/// Keeps the network-activity indicator on while a multiplayer publish or an emote is on its way. The
/// message is handed on first, so the indicator turns on only after it has left.
class NetworkActivityMatchRepositoryWrapper final : public MatchRepositoryWrapperBase {
public:
    NetworkActivityMatchRepositoryWrapper(IMatchRepository& underlying, NetworkActivity& networkActivity)
        : MatchRepositoryWrapperBase(underlying), _networkActivity(networkActivity)
    {
    }

    using MatchRepositoryWrapperBase::CompleteMatch;
    using MatchRepositoryWrapperBase::UpdateMatch;

    Task<> UpdateMatch(TopicMessageMultiplayerMatchRef match) override
    {
        return _networkActivity.RegisterOperation(MatchRepositoryWrapperBase::UpdateMatch(std::move(match)));
    }
    Task<> CompleteTurn(TopicMessageMultiplayerMatchRef match) override
    {
        return _networkActivity.RegisterOperation(MatchRepositoryWrapperBase::CompleteTurn(std::move(match)));
    }
    Task<> CompleteMatch(TopicMessageMultiplayerMatchRef match) override
    {
        return _networkActivity.RegisterOperation(
            MatchRepositoryWrapperBase::CompleteMatch(std::move(match)));
    }
    Task<> SendEmote(std::string matchUuid, Emote emote) override
    {
        return _networkActivity.RegisterOperation(
            MatchRepositoryWrapperBase::SendEmote(std::move(matchUuid), std::move(emote)));
    }

private:
    NetworkActivity& _networkActivity;
};

} // namespace Kavelo
