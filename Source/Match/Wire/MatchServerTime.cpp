#include "Match/Wire/MatchServerTime.h"

#include <chrono>

namespace Kavelo::MatchServerTime {

namespace {

Option<UtcTime> StampOf(const TopicMessageMultiplayerMatchRef& tmMatch)
{
    // A record without a stamp, or with the server's stand-in for none, teaches the clock nothing.
    return tmMatch->ServerTime.Where([](UtcTime stamp) { return stamp > UtcTime {}; });
}

} // namespace

void OnIncomingMessage(ServerTime& serverTime, const TopicMessageMultiplayerMatchRef& tmMatch)
{
    if (!tmMatch)
        return;
    StampOf(tmMatch).IfSomething(
        [&](UtcTime stamp) { serverTime.RegisterServerTime(stamp, std::chrono::seconds(2)); });
}

Task<Option<TopicMessageMultiplayerMatchRef>> Calibrate(
    ServerTime& serverTime, Task<Option<TopicMessageMultiplayerMatchRef>> fetch)
{
    return serverTime.Calibrate<TopicMessageMultiplayerMatchRef>(std::move(fetch), &StampOf);
}

} // namespace Kavelo::MatchServerTime
