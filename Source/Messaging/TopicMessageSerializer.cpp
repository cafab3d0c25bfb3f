/*
 * Adds the current local user's uuid and client state to each outgoing message; both directions
 * leave the JSON work and its failures to TopicMessage.
 */
#include "Messaging/TopicMessageSerializer.h"

#include "Messaging/ClientInfo.h"
#include "Messaging/LocalUser.h"
#include "Messaging/TopicMessage.h"

namespace Kavelo {

Option<std::string> TopicMessageSerializer::ToJson(const TopicMessage& message) const
{
    return message.ToHostJson(_localUser.Uuid(), _clientInfo.State());
}

Option<TopicMessagePtr> TopicMessageSerializer::FromJson(std::string_view json) const
{
    return TopicMessage::FromHostJson(json);
}

} // namespace Kavelo
