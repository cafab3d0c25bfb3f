/*
 * Downloads players' pictures, turns them into sprites and remembers the outcome for each player.
 * A request looks in the cache first; on a miss FetchTexture reports whether the server answered
 * and with what picture, and Store decides what to cache, persist or fall back to. Sprites are
 * made in MakeSprite, which notes their asset names so that Dispose can remove them. Coroutines
 * here may resume after the repository is gone, so each copies _alive before waiting and tests the
 * copy before it touches a member.
 */
#include "Services/Avatars/AvatarRepository.h"

#include "Engine/Drawing/IImageAssets.h"
#include "Runtime/Http.h"
#include "Runtime/Preferences.h"
#include "Services/Avatars/AvatarDownloadException.h"
#include "Services/Avatars/PersistedAvatarTexture.h"
#include "Services/Avatars/SpriteFactory.h"
#include "Tools/Constants/ServerUrls.h"
#include "Tools/Constants/Timing.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/InstanceTracker.h"
#include "Tools/Diagnostics/Remote.h"

#include <fmt/format.h>

namespace Kavelo {

namespace {

bool IsUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~';
}

// Works byte by byte, so a UTF-8 "é" becomes "%C3%A9" and "/" becomes "%2F". The cast to uint8_t
// matters where char is signed: a byte above 0x7F would otherwise be formatted as a negative
// number.
std::string EscapePathSegment(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", uint8_t(c));
    }
    return escaped;
}

/// Names of registered pictures are unique in the process, so that two scenes, or two downloads of
/// one player, never replace each other's picture.
std::string NextAssetName(std::string_view playerUuid)
{
    static uint64_t next = 0;
    // The escaped uuid holds no colon, so the parts of the name stay distinct: two pictures of
    // player "ab" could be "Avatar:ab:1" and "Avatar:ab:2".
    return fmt::format("Avatar:{}:{}", EscapePathSegment(playerUuid), ++next);
}

} // namespace

AvatarRepository::AvatarRepository(
    GameSettings&, IHttp& http, IPreferences& preferences, IImageDecoder& decoder, IImageAssets& assets)
    : _http(http), _preferences(preferences), _decoder(decoder), _assets(assets)
{
    InstanceTracker::Register(*this);
}

// The flag is cleared first. Waiting coroutines hold their own reference to it, so they can still
// read it once the members are gone.
AvatarRepository::~AvatarRepository()
{
    *_alive = false;
    Dispose();
}

std::string AvatarRepository::UrlForPlayerUuid(std::string_view playerUuid)
{
    // Dots are unreserved and pass the escaping unchanged, so "." and ".." would act as path steps
    // in the address instead of naming a player.
    if (playerUuid.empty() || playerUuid == "." || playerUuid == "..")
        throw ArgumentException(
            fmt::format("No avatar for the player uuid \"{}\"", playerUuid), "playerUuid");
    return ServerUrls::CdnUrl + "/" + EscapePathSegment(playerUuid);
}

Task<> AvatarRepository::CacheSpriteForPlayerUuid(std::string playerUuid, bool isLocalPlayer)
{
    // The cache is checked only before the wait. Two overlapping requests for one player both
    // download, and the one that finishes last sets the entry.
    if (_cache.contains(playerUuid))
        co_return;
    auto alive = _alive;
    auto download = co_await FetchTexture(playerUuid);
    if (*alive)
        Store(playerUuid, isLocalPlayer, std::move(download));
}

Task<Option<SpriteRef>> AvatarRepository::FetchSpriteForPlayerUuid(std::string playerUuid, bool isLocalPlayer)
{
    if (auto cached = _cache.find(playerUuid); cached != _cache.end()) {
        // An entry can be marked as having an avatar and still hold a null sprite, as Store caches
        // the local player's fallback even when nothing is stored. Both tests are needed to return
        // nothing then.
        if (cached->second.HasAvatar && cached->second.Avatar)
            co_return Option<SpriteRef>(cached->second.Avatar);
        co_return Option<SpriteRef>();
    }
    auto alive = _alive;
    auto download = co_await FetchTexture(playerUuid);
    if (!*alive)
        co_return Option<SpriteRef>();
    co_return Store(playerUuid, isLocalPlayer, std::move(download));
}

// Each call that succeeds registers a new picture; the result is not cached here but by Store.
SpriteRef AvatarRepository::GetPersistedLocalPlayerAvatar(std::string_view playerUuid)
{
    const auto texture = PersistedAvatarTexture::Read(_preferences, _decoder, playerUuid, Limits);
    return texture ? MakeSprite(playerUuid, *texture) : nullptr;
}

// Failures met here end as a Download with Success false and are reported, except when the
// repository has gone. Success without a texture means that the player has no picture.
Task<AvatarRepository::Download> AvatarRepository::FetchTexture(std::string playerUuid)
{
    std::string url;
    try {
        url = UrlForPlayerUuid(playerUuid);
    } catch (const ArgumentException& error) {
        ReportFailure(ExceptionExtensions::Log(error));
        co_return Download {};
    }

    auto request = HttpRequest::Get(url);
    request.Timeout = Timing::NetworkTimeout;
    request.MaxBodyBytes = Limits.MaxFileBytes;
    HttpResponse response;
    std::exception_ptr failure;
    auto alive = _alive;
    try {
        auto call = _http.Send(std::move(request));
        // This bounds the wait on its own, whether or not the port keeps to the request's Timeout.
        response = co_await Timeout(std::move(call), Seconds(Timing::NetworkTimeout));
    } catch (...) {
        // Only kept for now: reporting uses the repository, so it has to come after the test of
        // alive below.
        failure = std::current_exception();
    }
    // Comes before the first use of a member after the wait. Nothing below suspends again, so one
    // test is enough for the rest.
    if (!*alive)
        co_return Download {};
    if (failure) {
        // A time-out, or a port that failed on its own.
        ReportFailure(ExceptionExtensions::Log(failure));
        co_return Download {};
    }

    // The server answers 204 for a player who has no picture.
    if (response.Status == 204)
        co_return Download {true, std::nullopt};
    if (!response.IsSuccess()) {
        const AvatarDownloadException error(response.ErrorText());
        ReportFailure(fmt::format("{} | {} {}", response.ErrorText(), ExceptionExtensions::Log(error), url));
        co_return Download {};
    }

    const auto* bytes = reinterpret_cast<const std::byte*>(response.Body.data());
    std::string refused;
    try {
        // The same limits bound the decoded picture as bounded the body. Only a refusal by the
        // decoder is caught here; other exceptions go on to the caller.
        co_return Download {true, _decoder.Decode(std::span(bytes, response.Body.size()), Limits)};
    } catch (const ImageDecodeException& error) {
        refused = fmt::format("{} | {} {}", error.Message(), ExceptionExtensions::Log(error), url);
    }
    ReportFailure(refused);
    co_return Download {};
}

// Settles the four outcomes: a picture, no picture, a failure for the local player and a failure
// for anyone else. The first three leave a cache entry, so later requests do not download again.
Option<SpriteRef> AvatarRepository::Store(
    const std::string& playerUuid, bool isLocalPlayer, Download download)
{
    if (download.Success && download.Texture) {
        if (isLocalPlayer)
            PersistedAvatarTexture::Save(_preferences, _decoder, playerUuid, *download.Texture);
        auto sprite = MakeSprite(playerUuid, *download.Texture);
        _cache.insert_or_assign(playerUuid, CachedAvatar::WithAvatar(sprite));
        return Option<SpriteRef>(sprite);
    }
    if (download.Success) {
        _cache.insert_or_assign(playerUuid, CachedAvatar::WithNoAvatar());
        return {};
    }
    if (isLocalPlayer) {
        // Cached even when nothing is stored, so that the scene does not download again.
        auto stored = GetPersistedLocalPlayerAvatar(playerUuid);
        _cache.insert_or_assign(playerUuid, CachedAvatar::WithAvatar(stored));
        return Option<SpriteRef>(stored);
    }
    // Another player's picture is asked for again by the next request.
    return {};
}

SpriteRef AvatarRepository::MakeSprite(std::string_view playerUuid, const DecodedImage& texture)
{
    auto name = NextAssetName(playerUuid);
    auto sprite = SpriteFactory::FromTexture(_assets, texture, SpriteSize, name);
    // Only a name that got a sprite is noted for removal. The move has to wait until FromTexture
    // has used the name.
    if (sprite)
        _registered.push_back(std::move(name));
    return sprite;
}

void AvatarRepository::ReportFailure(std::string_view detail) const
{
    Remote::Log(*this, "Error fetching avatar", detail);
}

// May run more than once: the lists are empty the second time, and _disposed keeps the destructor
// from deregistering again after an explicit call. _alive stays true here, so a download still
// under way may fill the cache afterwards; the destructor's own call clears that.
void AvatarRepository::Dispose()
{
    for (const auto& name : _registered)
        _assets.Remove(name);
    _registered.clear();
    _cache.clear();
    if (!_disposed) {
        _disposed = true;
        InstanceTracker::Deregister(*this);
    }
}

} // namespace Kavelo
