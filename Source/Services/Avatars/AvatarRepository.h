#pragma once

#include "Runtime/ImageDecoder.h"
#include "Runtime/Task.h"
#include "Services/Avatars/CachedAvatar.h"
#include "Tools/Functional/Option.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kavelo {

class GameSettings;
class IHttp;
class IImageAssets;
class IPreferences;

/// The players' pictures of one multiplayer game scene: downloaded from the content server once per
/// player, kept as sprites until the scene ends. The local player's last picture is also stored, and
/// shown when the download fails.
class AvatarRepository {
public:
    /// Downloaded pictures become sprites of this many pixels each way.
    static constexpr int SpriteSize = 300;
    /// What a download may be before it is refused: a picture, not a poster.
    static constexpr ImageDecodeLimits Limits {1024, 1024, 2 * 1024 * 1024};

    AvatarRepository(GameSettings& gameSettings, IHttp& http, IPreferences& preferences,
        IImageDecoder& decoder, IImageAssets& assets);
    ~AvatarRepository();
    AvatarRepository(const AvatarRepository&) = delete;
    AvatarRepository& operator=(const AvatarRepository&) = delete;

    /// Downloads and caches the player's picture unless the cache knows the player already.
    Task<> CacheSpriteForPlayerUuid(std::string playerUuid, bool isLocalPlayer);
    /// The player's sprite, from the cache or downloaded; nothing for a player without a picture.
    Task<Option<SpriteRef>> FetchSpriteForPlayerUuid(std::string playerUuid, bool isLocalPlayer);
    /// The stored picture of the local player as a sprite; null when nothing usable is stored.
    SpriteRef GetPersistedLocalPlayerAvatar(std::string_view playerUuid);

    /// The content server's address of the player's picture. The uuid comes from outside, so it is
    /// escaped as one path segment; an empty uuid, "." and ".." name no picture and are refused with
    /// an ArgumentException.
    static std::string UrlForPlayerUuid(std::string_view playerUuid);

    /// Forgets every sprite and its picture; the repository stays usable but empty.
    void Dispose();

    const AvatarCache& Cache() const { return _cache; }

private:
    /// The outcome of one download: whether the server answered, and its picture, if any.
    struct Download {
        bool Success = false;
        std::optional<DecodedImage> Texture;
    };

    Task<Download> FetchTexture(std::string playerUuid);
    Option<SpriteRef> Store(const std::string& playerUuid, bool isLocalPlayer, Download download);
    SpriteRef MakeSprite(std::string_view playerUuid, const DecodedImage& texture);
    void ReportFailure(std::string_view detail) const;

    IHttp& _http;
    IPreferences& _preferences;
    IImageDecoder& _decoder;
    IImageAssets& _assets;
    AvatarCache _cache;
    /// Every picture that this repository registered, also those that a later download replaced.
    std::vector<std::string> _registered;
    bool _disposed = false;
    /// Downloads that outlive the repository check it before they touch it again.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Kavelo
