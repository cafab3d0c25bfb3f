/*
 * Fetches a bundle over HTTP and hands its single asset to a callback. Download starts Run as a
 * task, which sends the request, picks the bytes from the reply or from the cache, and then parses
 * them. The cache lives in memory for as long as the downloader and holds only bundles whose ETag
 * parses as a hash.
 */
#include "Services/Avatars/RemoteAssetDownloader.h"

#include "Runtime/Http.h"

namespace Kavelo {

RemoteAssetDownloader::RemoteAssetDownloader(IHttp& http) : _http(http)
{
}

void RemoteAssetDownloader::Download(
    std::string url, std::function<void(BundleAsset)> onComplete, std::function<void(std::string)> onError)
{
    _tasks.Start(Run(std::move(url), std::move(onComplete), std::move(onError)));
}

std::optional<RemoteAssetDownloader::ContentHash> RemoteAssetDownloader::ParseContentHash(
    std::string_view etag)
{
    // Strips the weak mark and then the quotes, so W/"..." and "..." with the same digits give the
    // same hash.
    if (etag.starts_with("W/"))
        etag.remove_prefix(2);
    if (etag.size() >= 2 && etag.front() == '"' && etag.back() == '"')
        etag = etag.substr(1, etag.size() - 2);
    if (etag.size() != 32)
        return std::nullopt;
    ContentHash hash {};
    for (size_t i = 0; i < etag.size(); ++i) {
        const char c = etag[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return std::nullopt;
        // Sixteen digits of four bits fill one word: digits 0 to 15 go to hash[0], 16 to 31 to
        // hash[1], the first digit highest.
        hash[i / 16] = hash[i / 16] << 4 | uint64_t(digit);
    }
    return hash;
}

// The arguments are taken by value because they must live in the coroutine across the wait for the
// reply.
Task<> RemoteAssetDownloader::Run(
    std::string url, std::function<void(BundleAsset)> onComplete, std::function<void(std::string)> onError)
{
    auto request = HttpRequest::Get(url);
    // A conditional request does the work of asking for the hash first: an unchanged bundle comes back
    // as 304 without its bytes.
    if (auto cached = _cache.find(url); cached != _cache.end())
        request.Headers.emplace_back("If-None-Match", cached->second.ETag);
    auto response = co_await _http.Send(std::move(request));

    std::string bytes;
    // The entry is looked up again because another download of the same url may have erased it
    // during the wait.
    if (response.Status == 304 && _cache.contains(url)) {
        bytes = _cache.at(url).Bytes;
    } else if (response.IsSuccess()) {
        bytes = std::move(response.Body);
        const auto etag = response.Header("etag");
        // The cache gets a copy of the bytes, as they are still parsed below. Without a usable
        // hash the older entry goes, so its outdated ETag is not sent again.
        if (auto hash = ParseContentHash(etag))
            _cache.insert_or_assign(url, CachedBundle {*hash, etag, bytes});
        else
            _cache.erase(url);
    } else {
        onError(response.ErrorText());
        co_return;
    }

    const auto assets =
        AssetBundle::Read(std::span(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()));
    if (!assets || assets->size() != 1) {
        onError("We currently assume an asset per bundle.");
        co_return;
    }
    onComplete((*assets)[0]);
}

} // namespace Kavelo
