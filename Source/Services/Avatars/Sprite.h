#pragma once

#include <memory>
#include <string>

namespace Kavelo {

/// A picture that an engine Image shows by its asset name, with its natural size in pixels. A sprite
/// made from a downloaded picture names an image registered at run time (see IImageAssets); one of the
/// built-in pictures names its art.
struct Sprite {
    std::string Asset;
    int Width = 0;
    int Height = 0;
};

/// Sprites are shared between the cache and the views that show them; null stands for no sprite.
using SpriteRef = std::shared_ptr<const Sprite>;

} // namespace Kavelo
