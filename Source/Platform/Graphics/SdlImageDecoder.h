#pragma once

#include "Runtime/ImageDecoder.h"

namespace Kavelo {

/// The codec port over SDL_image: PNG and JPEG from memory, checked against the limits first.
class SdlImageDecoder final : public IImageDecoder {
public:
    DecodedImage Decode(std::span<const std::byte> file, const ImageDecodeLimits& limits) override;
    std::vector<std::byte> EncodePng(const DecodedImage& image) override;
};

} // namespace Kavelo
