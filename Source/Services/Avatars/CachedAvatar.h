#pragma once

#include "Services/Avatars/Sprite.h"

#include <map>
#include <string>

namespace Kavelo {

/// What the scene knows of one player's picture: a sprite, or that the player has none. A player whose
/// download failed and who has no stored picture is cached with an avatar but without a sprite, so
/// that the scene does not try again.
struct CachedAvatar {
    bool HasAvatar = false;
    SpriteRef Avatar;

    static CachedAvatar WithAvatar(SpriteRef sprite) { return {true, std::move(sprite)}; }
    static CachedAvatar WithNoAvatar() { return {false, nullptr}; }
};

/// Player uuid to what is known of the player's picture; as large as the scene's players.
using AvatarCache = std::map<std::string, CachedAvatar, std::less<>>;

} // namespace Kavelo
