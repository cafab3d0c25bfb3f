#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"
#include "Runtime/Clock.h"
#include "Runtime/Random.h"

#include <string>
#include <vector>

namespace Kavelo {

/// Flips an image through its sprites in random order at a steady rate, never showing the same sprite
/// twice in a row, as a shimmer behind the winner's banner.
class SpriteFlipper : public Component {
public:
    SpriteFlipper(Image& image, std::vector<std::string> sprites, int fps = 30)
        : _image(image), _sprites(std::move(sprites)), _fps(fps)
    {
    }

    /// The index of the sprite shown last.
    int Shown() const { return _shown; }

protected:
    void Update() override;

private:
    void Advance(Seconds delta);

    WeakRef<Image> _image;
    std::vector<std::string> _sprites;
    int _fps;
    Seconds _elapsed {0};
    int _shown = 0;
    RandomGenerator _random;
};

} // namespace Kavelo
