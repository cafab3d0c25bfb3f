#pragma once

#include "Engine/Drawing/IImageAssets.h"
#include "Runtime/ImageDecoder.h"
#include "Services/Avatars/Sprite.h"

#include <string>

namespace Kavelo {

/// Turns decoded pictures into sprites that views can show.
class SpriteFactory {
public:
    /// The picture scaled to baseSize by baseSize pixels and registered under the asset name; null for
    /// an empty picture. The sprite covers the whole picture, centred on its pivot.
    static SpriteRef FromTexture(
        IImageAssets& assets, const DecodedImage& texture, int baseSize, std::string assetName);

    /// The picture resampled to the size by averaging the source pixels that each target pixel covers,
    /// so that a large photo shrinks without shimmering.
    static DecodedImage Scale(const DecodedImage& source, int width, int height);
};

} // namespace Kavelo
