#pragma once

#include "Messaging/TopicMessagePtr.h"
#include "Tools/Functional/Option.h"

#include <string>
#include <string_view>

namespace Kavelo {

class ClientInfo;
class LocalUser;
class TopicMessage;

/// Writes and reads the host form of messages, with the local user and the client identity current
/// at the moment of each message.
class TopicMessageSerializer {
public:
    TopicMessageSerializer(const LocalUser& localUser, const ClientInfo& clientInfo)
        : _localUser(localUser), _clientInfo(clientInfo)
    {
    }

    Option<std::string> ToJson(const TopicMessage& message) const;
    Option<TopicMessagePtr> FromJson(std::string_view json) const;

private:
    const LocalUser& _localUser;
    const ClientInfo& _clientInfo;
};

} // namespace Kavelo
