#pragma once

#include "Models/Player.h"
#include "Models/User.h"
#include "Runtime/Json.h"

namespace Kavelo {

/// The JSON form of a player: the player's and its user's keys side by side in one object.
/// "player_uuid" is required; "access_mask" is read but never written.
class PlayerJsonConverter {
public:
    /// JSON null gives a null player; an object without "player_uuid" is a FormatException.
    static PlayerRef ReadJson(const Json& json);
    /// "player_uuid", "username", "status", "is_online", "score".
    static Json WriteJson(const Player& player);

    /// {"player_uuid", "username"}; the uuid is required when reading.
    static Kavelo::User ReadUser(const Json& json);
    static Json WriteUser(const Kavelo::User& user);
};

} // namespace Kavelo
