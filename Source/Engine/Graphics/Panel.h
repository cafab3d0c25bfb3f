#pragma once

#include "Engine/Graphics/Graphic.h"

#include <optional>

namespace Kavelo {

/// A filled rectangle, with rounded corners and a gradient if wanted: panels, buttons, the felt.
class Panel : public Graphic {
public:
    explicit Panel(Kavelo::Color fill = Color::White(), float radius = 0) : Graphic(fill), _radius(radius) { }

    float Radius() const { return _radius; }
    /// From the colour at the top (or left) to this one at the bottom (or right).
    void SetGradient(std::optional<Kavelo::Color> to, bool vertical = true);
    /// From the colour at the centre (a share of the rectangle) to this one at the radius (canvas
    /// units; 0 reaches the farthest corner) and beyond.
    void SetRadialGradient(Kavelo::Color outer, Vec2 center = {0.5f, 0.5f}, float radius = 0);

    void Draw(DrawContext& context) const override;

private:
    float _radius;
    std::optional<Kavelo::Color> _gradientTo;
    bool _vertical = true;
    bool _radial = false;
    Vec2 _radialCenter {0.5f, 0.5f};
    float _radialRadius = 0;
};

} // namespace Kavelo
