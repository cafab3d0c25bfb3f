/*
 * Resamples a decoded picture to a square and registers it under a name that the returned sprite
 * carries. FromTexture checks the input and then relies on Scale, which walks over the target
 * pixels and averages the source area under each.
 */
#include "Services/Avatars/SpriteFactory.h"

#include <algorithm>
#include <cmath>

namespace Kavelo {

SpriteRef SpriteFactory::FromTexture(
    IImageAssets& assets, const DecodedImage& texture, int baseSize, std::string assetName)
{
    // The size test keeps Scale from reading past a buffer shorter than four bytes per pixel, and
    // a positive baseSize keeps its divisions valid. The cast makes the product a size_t before it
    // can overflow an int.
    if (texture.Empty() || texture.Rgba.size() < size_t(texture.Width) * texture.Height * 4 || baseSize <= 0)
        return nullptr;
    // The sprite copies the name first, because the next line moves it away.
    auto sprite = std::make_shared<Sprite>(Sprite {assetName, baseSize, baseSize});
    assets.Add(std::move(assetName), Scale(texture, baseSize, baseSize));
    return sprite;
}

DecodedImage SpriteFactory::Scale(const DecodedImage& source, int width, int height)
{
    DecodedImage target(width, height);
    // Source pixels per target pixel, separately for each axis, so a picture that is not square is
    // stretched. From 3 pixels to 2 the step is 1.5: the first target pixel covers source pixel 0
    // and half of 1, the second the other half and pixel 2.
    const double stepX = double(source.Width) / width;
    const double stepY = double(source.Height) / height;
    for (int y = 0; y < height; ++y) {
        // Each target pixel averages the source rectangle it covers, weighted by the covered share.
        const double top = y * stepY;
        // The limit keeps a rounding error in the step from reaching a row beyond the last.
        const double bottom = std::min(double(source.Height), top + stepY);
        for (int x = 0; x < width; ++x) {
            const double left = x * stepX;
            const double right = std::min(double(source.Width), left + stepX);
            double sum[4] = {0, 0, 0, 0};
            double area = 0;
            for (int sy = int(top); sy < int(std::ceil(bottom)); ++sy) {
                const double coverY = std::min(bottom, sy + 1.0) - std::max(top, double(sy));
                for (int sx = int(left); sx < int(std::ceil(right)); ++sx) {
                    const double cover = coverY * (std::min(right, sx + 1.0) - std::max(left, double(sx)));
                    if (cover <= 0)
                        continue;
                    const uint8_t* pixel = &source.Rgba[(size_t(sy) * source.Width + sx) * 4];
                    // Colours are weighted by alpha, so that transparent pixels lend no colour to edges.
                    const double alpha = pixel[3] / 255.0;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += pixel[c] * alpha * cover;
                    sum[3] += alpha * cover;
                    area += cover;
                }
            }
            uint8_t* out = &target.Rgba[(size_t(y) * width + x) * 4];
            if (area <= 0)
                continue;
            // Dividing by the summed alpha undoes the weighting. An opaque pixel with red 255
            // beside a fully transparent one, equally covered, gives red 255 and alpha 128, not a
            // darkened red.
            for (int c = 0; c < 3; ++c)
                out[c] = sum[3] > 0 ? uint8_t(std::lround(sum[c] / sum[3])) : 0;
            out[3] = uint8_t(std::lround(255.0 * sum[3] / area));
        }
    }
    return target;
}

} // namespace Kavelo
