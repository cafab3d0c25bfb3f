/*
 * Packs named byte blocks into one buffer and unpacks them again. Read walks the input once
 * through a Reader that checks the remaining length before each step, and gives up the whole
 * bundle at the first mismatch, so a caller gets a full list or nothing. Write emits the same
 * fields in the same order through Append; a change to one side needs the same change in the
 * other.
 */
#include "Services/Avatars/AssetBundle.h"

#include <cstdint>
#include <string_view>

namespace Kavelo::AssetBundle {

namespace {

constexpr std::string_view Magic = "KVBUNDL1";

/// Reads forward through the bytes; every read fails once the bytes run out.
class Reader {
public:
    explicit Reader(std::span<const std::byte> bytes) : _bytes(bytes) { }

    // Reads a big-endian number: the bytes 01 02 give 1 << 8 | 2 = 258. The width may be at most
    // 4, or the high bytes would be shifted out.
    std::optional<uint32_t> Number(size_t width)
    {
        // _at never passes the size, so the subtraction cannot wrap; _at + width > size could
        // overflow for a huge width.
        if (_bytes.size() - _at < width)
            return std::nullopt;
        uint32_t value = 0;
        for (size_t i = 0; i < width; ++i)
            value = value << 8 | uint32_t(_bytes[_at++]);
        return value;
    }
    std::optional<std::span<const std::byte>> Bytes(size_t count)
    {
        if (_bytes.size() - _at < count)
            return std::nullopt;
        auto part = _bytes.subspan(_at, count);
        _at += count;
        return part;
    }
    bool AtEnd() const { return _at == _bytes.size(); }

private:
    std::span<const std::byte> _bytes;
    size_t _at = 0;
};

// Writes the highest byte first, as Number expects: 258 with width 2 becomes 01 02. Bits above the
// width are dropped.
void Append(std::vector<std::byte>& out, uint32_t value, size_t width)
{
    for (size_t i = width; i-- > 0;)
        out.push_back(std::byte((value >> (8 * i)) & 0xff));
}

} // namespace

std::optional<std::vector<BundleAsset>> Read(std::span<const std::byte> bytes)
{
    Reader reader(bytes);
    const auto magic = reader.Bytes(Magic.size());
    if (!magic || std::string_view(reinterpret_cast<const char*>(magic->data()), magic->size()) != Magic)
        return std::nullopt;
    const auto count = reader.Number(4);
    if (!count || *count > MaxAssets)
        return std::nullopt;
    std::vector<BundleAsset> assets;
    for (uint32_t i = 0; i < *count; ++i) {
        const auto nameLength = reader.Number(2);
        if (!nameLength || *nameLength == 0 || *nameLength > 255)
            return std::nullopt;
        const auto name = reader.Bytes(*nameLength);
        // A failed step passes its nullopt down the chain, so the single test of data covers the
        // name, the length and the data. A data length of 0 is valid and gives an empty asset.
        const auto dataLength = name ? reader.Number(4) : std::nullopt;
        const auto data = dataLength ? reader.Bytes(*dataLength) : std::nullopt;
        if (!data)
            return std::nullopt;
        assets.push_back({std::string(reinterpret_cast<const char*>(name->data()), name->size()),
            std::vector<std::byte>(data->begin(), data->end())});
    }
    if (!reader.AtEnd())
        return std::nullopt;
    return assets;
}

// The caller keeps to the limits of the form, as Read refuses a bundle outside them. An empty list
// gives 12 bytes, the magic and a count of 0.
std::vector<std::byte> Write(const std::vector<BundleAsset>& assets)
{
    std::vector<std::byte> out;
    for (const char c : Magic)
        out.push_back(std::byte(c));
    Append(out, uint32_t(assets.size()), 4);
    for (const auto& asset : assets) {
        Append(out, uint32_t(asset.Name.size()), 2);
        for (const char c : asset.Name)
            out.push_back(std::byte(c));
        Append(out, uint32_t(asset.Bytes.size()), 4);
        out.insert(out.end(), asset.Bytes.begin(), asset.Bytes.end());
    }
    return out;
}

} // namespace Kavelo::AssetBundle
