#pragma once

namespace Kavelo {

/// The "response_code" with which the module answers the host's load requests.
enum class MatchLoadResponseCode {
    Success = 0,
    /// No outcome within the load's time limit.
    Timeout = 1,
    AlreadyLoaded = 2,
    /// A switch with no match to switch from.
    NoCurrentMatch = 3,
    /// Another load is under way.
    Loading = 4,
    Error = -99,
};

} // namespace Kavelo
