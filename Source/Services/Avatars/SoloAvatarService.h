/*
 * Declares an avatar service that owns its set of references and reads all its sprites from there.
 */
#pragma once

#include "Services/Avatars/AvatarReferences.h"
#include "Services/Avatars/IAvatarService.h"

namespace Kavelo {

/// The solo edition's pictures: built in only, nothing is downloaded.
class SoloAvatarService final : public IAvatarService {
public:
    explicit SoloAvatarService(AvatarReferences avatarReferences);
    ~SoloAvatarService() override;
    // A default copy would skip the registration in the constructor but still deregister in the
    // destructor, so the tracker's calls would no longer pair up.
    SoloAvatarService(const SoloAvatarService&) = delete;
    SoloAvatarService& operator=(const SoloAvatarService&) = delete;

    SpriteRef PlaceholderSprite() const override { return _references.Placeholder; }
    Task<> CachePlayerSprite() override;
    Task<SpriteRef> FetchPlayerSprite() override;
    Task<> CacheOpponentSprite(MatchOption matchOpt) override;
    Task<SpriteRef> FetchOpponentSprite(MatchOption matchOpt) override;

private:
    AvatarReferences _references;
};

} // namespace Kavelo
