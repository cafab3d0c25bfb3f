#pragma once

#include "Messaging/ITopicMessageBus.h"
#include "Models/Player.h"
#include "Models/User.h"
#include "Runtime/Json.h"
#include "Runtime/Task.h"

#include <memory>
#include <string>

namespace Kavelo {

/// Finds a player's account by user name, for signing in from the developer menus.
class ProxyUserRepository {
public:
    static constexpr std::string_view Topic = "CLIENT.PLAYER";

    /// The reply of a look-up: the player, whose user's keys stand beside the player's own.
    struct UserWrapper {
        PlayerRef Player;
        /// No "player" key, or a null one, gives no player.
        static UserWrapper FromJson(const Json& json);
    };

    explicit ProxyUserRepository(ITopicMessageBus& tmb);
    ~ProxyUserRepository();
    ProxyUserRepository(const ProxyUserRepository&) = delete;
    ProxyUserRepository& operator=(const ProxyUserRepository&) = delete;

    /// The account with that name; null when the reply holds no player. A refusal by the host is
    /// written to the console and then reaches the caller, who can tell an unknown name (NotFound)
    /// from the rest.
    Task<std::shared_ptr<const User>> Lookup(std::string username);

private:
    static Task<std::shared_ptr<const User>> ReadUser(Task<TopicMessagePtr> reply);

    ITopicMessageBus& _tmb;
};

} // namespace Kavelo
