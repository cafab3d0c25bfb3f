/*
 * Declares the picture service that puts the avatar repository, the built-in art and the signed-in
 * user behind one interface.
 */
#pragma once

#include "Services/Avatars/AvatarReferences.h"
#include "Services/Avatars/IAvatarService.h"

#include <string>

namespace Kavelo {

// Forward declarations are enough, as the class holds only references to these two.
class AvatarRepository;
class LocalUser;

/// The multiplayer edition's pictures: downloaded for people, built in for computer opponents and for
/// anyone without a picture.
class AvatarService final : public IAvatarService {
public:
    AvatarService(
        AvatarRepository& avatarRepository, AvatarReferences avatarReferences, LocalUser& localUser);
    ~AvatarService() override;
    AvatarService(const AvatarService&) = delete;
    AvatarService& operator=(const AvatarService&) = delete;

    SpriteRef PlaceholderSprite() const override { return _references.Placeholder; }
    Task<> CachePlayerSprite() override;
    Task<SpriteRef> FetchPlayerSprite() override;
    // Takes the match by value, so the coroutine keeps its own copy while it waits.
    Task<> CacheOpponentSprite(MatchOption matchOpt) override;
    Task<SpriteRef> FetchOpponentSprite(MatchOption matchOpt) override;

private:
    Task<SpriteRef> FetchSpriteOrPlaceholder(std::string playerUuid, bool isLocalPlayer);

    // Not owned: the repository and the local user must outlive the service.
    AvatarRepository& _repository;
    AvatarReferences _references;
    LocalUser& _localUser;
};

} // namespace Kavelo
