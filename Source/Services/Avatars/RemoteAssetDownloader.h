#pragma once

#include "Runtime/Task.h"
#include "Services/Avatars/AssetBundle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Kavelo {

class IHttp;

/// Downloads a bundle that holds exactly one asset. The server's ETag is read as the bundle's 128-bit
/// content hash (32 hexadecimal digits); a bundle is kept under its address and hash, and asked for
/// again with that hash, so that an unchanged bundle is not downloaded twice.
class RemoteAssetDownloader {
public:
    using ContentHash = std::array<uint64_t, 2>;

    explicit RemoteAssetDownloader(IHttp& http);

    /// Runs over the next frames and ends in exactly one of the two calls, unless the downloader is
    /// destroyed first.
    void Download(std::string url, std::function<void(BundleAsset)> onComplete,
        std::function<void(std::string)> onError);

    /// The ETag's hash; nothing for an ETag that is no 128-bit hash.
    static std::optional<ContentHash> ParseContentHash(std::string_view etag);

private:
    struct CachedBundle {
        ContentHash Hash {};
        std::string ETag;
        std::string Bytes;
    };

    Task<> Run(std::string url, std::function<void(BundleAsset)> onComplete,
        std::function<void(std::string)> onError);

    IHttp& _http;
    std::map<std::string, CachedBundle, std::less<>> _cache;
    TaskScope _tasks;
};

} // namespace Kavelo
