/*
 * Feeds match records, pushed or fetched, to the server clock while passing fetch results on. The
 * subscription lasts from construction to disposal.
 */
#include "Match/Repositories/ServerTimeMatchRepositoryWrapper.h"

#include "Match/Wire/MatchServerTime.h"
#include "Tools/Diagnostics/InstanceTracker.h"

namespace Kavelo {

ServerTimeMatchRepositoryWrapper::ServerTimeMatchRepositoryWrapper(
    IMatchRepository& underlying, ServerTime& serverTime)
    : MatchRepositoryWrapperBase(underlying), _serverTime(serverTime)
{
    InstanceTracker::Register(*this);
    // The callback captures this object, so the subscription has to end before the object does.
    _incomingSub =
        Underlying().IncomingMatchData().Subscribe([this](const TopicMessageMultiplayerMatchRef& match) {
            MatchServerTime::OnIncomingMessage(_serverTime, match);
        });
}

ServerTimeMatchRepositoryWrapper::~ServerTimeMatchRepositoryWrapper()
{
    Dispose();
}

void ServerTimeMatchRepositoryWrapper::Dispose()
{
    // The exchange makes a second call harmless, as when the destructor follows an explicit
    // disposal.
    if (std::exchange(_disposed, true))
        return;
    _incomingSub.Dispose();
    InstanceTracker::Deregister(*this);
}

Task<Option<TopicMessageMultiplayerMatchRef>> ServerTimeMatchRepositoryWrapper::FetchMultiplayerMatch(
    std::string matchUuid)
{
    // The fetch task is handed over still pending, so the calibration can span the wait.
    return MatchServerTime::Calibrate(
        _serverTime, MatchRepositoryWrapperBase::FetchMultiplayerMatch(std::move(matchUuid)));
}

} // namespace Kavelo
