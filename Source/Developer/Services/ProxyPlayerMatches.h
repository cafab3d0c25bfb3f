#pragma once

#include "Match/Conversion/MultiplayerMatchTurn.h"
#include "Match/Wire/TopicMessageMultiplayerMatch.h"
#include "Runtime/Json.h"

#include <string>
#include <vector>

namespace Kavelo {

/// The player's matches as the host lists them: "active_matches" and "past_matches".
struct ProxyPlayerTMMatches {
    std::vector<TopicMessageMultiplayerMatch> ActiveMatches;
    std::vector<TopicMessageMultiplayerMatch> PastMatches;

    /// A list that is missing, or is not an array, reads as empty; a match that cannot be read makes
    /// the whole record unreadable (a FormatException).
    static ProxyPlayerTMMatches FromJson(const Json& json);
};

/// The player's matches as the developer menus show them, seen from the local player.
struct ProxyPlayerMatches {
    std::vector<MultiplayerMatchRef> ActiveMatches;
    std::vector<MultiplayerMatchRef> PastMatches;

    /// Every listed match in order, as the local user sees it; a match that the local user does not
    /// play is an error, as it is for every conversion.
    static ProxyPlayerMatches FromTMMatches(
        const ProxyPlayerTMMatches& tmMatches, const std::string& localUserUuid);
    static ProxyPlayerMatches Empty() { return {}; }
};

} // namespace Kavelo
