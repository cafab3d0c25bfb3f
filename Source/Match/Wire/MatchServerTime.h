#pragma once

#include "Match/Wire/TopicMessageMultiplayerMatch.h"
#include "Messaging/Network/ServerTime.h"
#include "Runtime/Task.h"

namespace Kavelo::MatchServerTime {

/// A pushed record offers its "server_time" with an accuracy of 2 seconds; a null record or one
/// without a stamp offers nothing.
void OnIncomingMessage(ServerTime& serverTime, const TopicMessageMultiplayerMatchRef& tmMatch);

/// Wraps a match fetch: the round trip bounds the error of the fetched record's stamp. The fetch's
/// result and failure pass through unchanged.
Task<Option<TopicMessageMultiplayerMatchRef>> Calibrate(
    ServerTime& serverTime, Task<Option<TopicMessageMultiplayerMatchRef>> fetch);

} // namespace Kavelo::MatchServerTime
