#pragma once

#include "Match/Repositories/MatchRepositoryWrapperBase.h"
#include "Messaging/Network/ServerTime.h"
#include "Runtime/Subscription.h"

namespace Kavelo {

/// Teaches the server clock from every match record: each pushed record offers its stamp, and each
/// fetch offers its record's stamp bounded by the round trip.
class ServerTimeMatchRepositoryWrapper final : public MatchRepositoryWrapperBase {
public:
    ServerTimeMatchRepositoryWrapper(IMatchRepository& underlying, ServerTime& serverTime);
    ~ServerTimeMatchRepositoryWrapper() override;

    Task<Option<TopicMessageMultiplayerMatchRef>> FetchMultiplayerMatch(std::string matchUuid) override;

    void Dispose();

private:
    ServerTime& _serverTime;
    bool _disposed = false;
    Subscription _incomingSub;
};

} // namespace Kavelo
