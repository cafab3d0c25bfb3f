/*
 * Emits one fill command per draw: radial gradient, linear gradient or flat colour, chosen by the
 * state that the two gradient setters leave behind.
 */
#include "Engine/Graphics/Panel.h"

#include "Engine/Scene/Node.h"

namespace Kavelo {

void Panel::SetGradient(std::optional<Kavelo::Color> to, bool vertical)
{
    _gradientTo = to;
    _vertical = vertical;
    // Draw tests the radial case first, so a leftover flag would hide the linear gradient. An
    // empty colour brings back the flat fill.
    _radial = false;
    MarkDirty();
}

void Panel::SetRadialGradient(Kavelo::Color outer, Vec2 center, float radius)
{
    _gradientTo = outer;
    _radial = true;
    _radialCenter = center;
    _radialRadius = radius;
    MarkDirty();
}

void Panel::Draw(DrawContext& context) const
{
    auto placed = context.Place(context.Local);
    float radius = _radius * placed.PixelsPerUnit;
    Kavelo::Color from = Color();
    // The inherited alpha goes into both ends of a gradient, so that the whole panel fades evenly.
    from.A *= context.Alpha;
    if (_gradientTo && _radial) {
        Kavelo::Color outer = *_gradientTo;
        outer.A *= context.Alpha;
        context.Out.push_back(RadialGradientCommand {
            placed.Bounds, from, outer, _radialCenter, _radialRadius * placed.PixelsPerUnit});
    } else if (_gradientTo) {
        Kavelo::Color to = *_gradientTo;
        to.A *= context.Alpha;
        context.Out.push_back(
            GradientRectCommand {placed.Bounds, from, to, _vertical, radius, placed.Rotation});
    } else {
        context.Out.push_back(FillRectCommand {placed.Bounds, from, radius, placed.Rotation});
    }
}

} // namespace Kavelo
