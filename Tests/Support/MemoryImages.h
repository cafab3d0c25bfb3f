#pragma once

#include "Engine/Drawing/IImageAssets.h"
#include "Runtime/ImageDecoder.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Kavelo::Testing {

/// A codec without an image library. Its PNG files begin as real ones do (signature and IHDR chunk, so
/// the size check reads the header like the real one), followed by a chunk "raWp" of raw RGBA pixels in
/// place of compressed data. Anything else is refused, as is a file whose header claims more pixels
/// than the limits or that is longer than they allow.
class MemoryImageDecoder final : public IImageDecoder {
public:
    DecodedImage Decode(std::span<const std::byte> file, const ImageDecodeLimits& limits) override;
    std::vector<std::byte> EncodePng(const DecodedImage& image) override;

    /// A picture of one colour (0xRRGGBBAA) in this codec's PNG form.
    static std::vector<std::byte> MakePng(int width, int height, uint32_t rgba);
    /// Only the header of a PNG that claims the size: refused before any pixel is read.
    static std::vector<std::byte> MakePngHeader(int width, int height);
    static DecodedImage Filled(int width, int height, uint32_t rgba);

    int Decodes = 0;
};

/// The pictures registered at run time, by name.
class MemoryImageAssets final : public IImageAssets {
public:
    void Add(std::string name, DecodedImage image) override
    {
        Images.insert_or_assign(std::move(name), std::move(image));
    }
    void Remove(std::string_view name) override
    {
        if (auto found = Images.find(name); found != Images.end())
            Images.erase(found);
        Removed.emplace_back(name);
    }

    std::map<std::string, DecodedImage, std::less<>> Images;
    std::vector<std::string> Removed;
};

} // namespace Kavelo::Testing
