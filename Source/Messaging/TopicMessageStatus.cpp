/*
 * Maps reply codes to statuses and statuses to names by linear search of one table, so a new
 * status needs a row here to be recognised by either lookup.
 */
#include "Messaging/TopicMessageStatus.h"

namespace Kavelo {

namespace {
struct Named {
    TopicMessageStatus Status;
    std::string_view Name;
};
// Conflict has no row because it shares the value 409 with MatchUuidMismatch and could not be told
// apart.
constexpr Named statuses[] = {
    {TopicMessageStatus::Success, "Success"},
    {TopicMessageStatus::NotPlayersTurn, "NotPlayersTurn"},
    {TopicMessageStatus::NotFound, "NotFound"},
    {TopicMessageStatus::MatchStepOutOfOrder, "MatchStepOutOfOrder"},
    {TopicMessageStatus::NetworkTimeout, "NetworkTimeout"},
    {TopicMessageStatus::MatchUuidMismatch, "MatchUuidMismatch"},
    {TopicMessageStatus::PlayerNotInMatch, "PlayerNotInMatch"},
    {TopicMessageStatus::CouldNotObtainMutexLock, "CouldNotObtainMutexLock"},
    {TopicMessageStatus::TooEarly, "TooEarly"},
    {TopicMessageStatus::TooManyRequests, "TooManyRequests"},
    {TopicMessageStatus::NetworkUnavailable, "NetworkUnavailable"},
    {TopicMessageStatus::ServerError, "ServerError"},
    {TopicMessageStatus::Unknown, "Unknown"},
};
} // namespace

TopicMessageStatus StatusFromCode(int code)
{
    for (const auto& named : statuses) {
        // Comparing against known rows avoids casting an arbitrary int to the enum: 404 gives
        // NotFound, while 410 matches no row and falls through to Unknown.
        if (int(named.Status) == code)
            return named.Status;
    }
    return TopicMessageStatus::Unknown;
}

std::string_view StatusName(TopicMessageStatus status)
{
    for (const auto& named : statuses) {
        if (named.Status == status)
            return named.Name;
    }
    return "Unknown";
}

} // namespace Kavelo
