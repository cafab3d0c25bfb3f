#pragma once

#include <string_view>

namespace Kavelo {

/// The status code of a reply; 0 is success.
enum class TopicMessageStatus {
    Success = 0,
    NotPlayersTurn = 403,
    NotFound = 404,
    MatchStepOutOfOrder = 406,
    NetworkTimeout = 408,
    MatchUuidMismatch = 409,
    Conflict = 409,
    PlayerNotInMatch = 417,
    CouldNotObtainMutexLock = 423,
    TooEarly = 425,
    TooManyRequests = 429,
    NetworkUnavailable = 499,
    ServerError = 500,
    Unknown = -1,
};

/// The status of a code; a code that names no status is Unknown.
TopicMessageStatus StatusFromCode(int code);
/// The name of a status; 409 is shown as MatchUuidMismatch.
std::string_view StatusName(TopicMessageStatus status);

namespace TopicMessageStatusExtension {
inline bool IsSuccess(TopicMessageStatus status)
{
    return status == TopicMessageStatus::Success;
}
inline bool IsError(TopicMessageStatus status)
{
    return status == TopicMessageStatus::ServerError || status == TopicMessageStatus::Unknown;
}
inline bool IsNonErrorFailure(TopicMessageStatus status)
{
    return !IsSuccess(status) && !IsError(status);
}
} // namespace TopicMessageStatusExtension

} // namespace Kavelo
