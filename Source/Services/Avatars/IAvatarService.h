#pragma once

#include "Models/Match.h"
#include "Runtime/Task.h"
#include "Services/Avatars/Sprite.h"

namespace Kavelo {

/// The pictures of the two players at the table. Caching fetches a picture ahead of time, so that the
/// game can start with it; fetching gives the sprite to show, which is never null except for a
/// computer opponent of an unknown difficulty.
class IAvatarService {
public:
    virtual ~IAvatarService() = default;
    virtual SpriteRef PlaceholderSprite() const = 0;
    virtual Task<> CachePlayerSprite() = 0;
    virtual Task<SpriteRef> FetchPlayerSprite() = 0;
    virtual Task<> CacheOpponentSprite(MatchOption matchOpt) = 0;
    /// Fails with an InvalidOperationException "invalid match type" for a match that is neither a
    /// computer match nor a multiplayer match.
    virtual Task<SpriteRef> FetchOpponentSprite(MatchOption matchOpt) = 0;
};

} // namespace Kavelo
