#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Kavelo {

/// One named file of an asset bundle.
struct BundleAsset {
    std::string Name;
    std::vector<std::byte> Bytes;
};

/// Files packed into one download. The form holds data only; reading it never runs anything:
///
///     magic        8 bytes   "KVBUNDL1"
///     count        4 bytes   number of assets, big-endian, at most MaxAssets
///     per asset:   2 bytes   name length n, big-endian, 1 to 255
///                  n bytes   name, UTF-8
///                  4 bytes   data length m, big-endian
///                  m bytes   data
///
/// Nothing may follow the last asset.
namespace AssetBundle {

inline constexpr size_t MaxAssets = 1024;

/// Nothing for bytes that are not a whole bundle of this form.
std::optional<std::vector<BundleAsset>> Read(std::span<const std::byte> bytes);
std::vector<std::byte> Write(const std::vector<BundleAsset>& assets);

} // namespace AssetBundle

} // namespace Kavelo
