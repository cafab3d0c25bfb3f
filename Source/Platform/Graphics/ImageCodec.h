#pragma once

#include "Platform/Graphics/PixelImage.h"
#include "Platform/PlatformException.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace Kavelo {

/// An image that is refused: of an unknown format, damaged, or larger than allowed.
class ImageRefusedException : public PlatformException {
public:
    using PlatformException::PlatformException;
};

struct ImageDimensions {
    int Width = 0;
    int Height = 0;
};

/// How large an image from outside (an avatar download, say) may be. The check runs on the header
/// alone, so that a hostile file never makes the reader allocate its claimed size.
struct ImageLimits {
    int MaxWidth = 2048;
    int MaxHeight = 2048;
    size_t MaxFileBytes = 8 * 1024 * 1024;
};

/// The size that a PNG or JPEG file claims in its header; none for anything else.
std::optional<ImageDimensions> ReadImageDimensions(std::span<const std::byte> file);

/// Decodes a PNG or JPEG file from memory after checking its claimed size against the limits.
/// Fails with an ImageRefusedException.
PixelImage DecodeImage(std::span<const std::byte> file, const ImageLimits& limits = {});

/// Encodes the image as a PNG file.
std::vector<std::byte> EncodePng(const PixelImage& image);

} // namespace Kavelo
