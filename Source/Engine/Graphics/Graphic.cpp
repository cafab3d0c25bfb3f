/*
 * Places a node's rectangle on the screen for drawing, and gives graphics their colour change and
 * default hit test.
 */
#include "Engine/Graphics/Graphic.h"

#include "Engine/Scene/Node.h"
#include "Engine/Scene/Stage.h"

#include <algorithm>
#include <cmath>

namespace Kavelo {

DrawContext::Placement DrawContext::Place(const Rect& local) const
{
    Vec2 center = Where.CanvasToScreen(World.Apply(local.Center()));
    Vec2 scale = World.Scale();
    float pixels = Where.ScaleFactor();
    Vec2 size {local.Width * std::abs(scale.x) * pixels, local.Height * std::abs(scale.y) * pixels};
    // World turns the other way from draw commands, hence the sign; a tiny angle snaps to 0 so
    // that upright rectangles stay exactly upright.
    float rotation = -World.Rotation();
    if (std::abs(rotation) < 1e-4f)
        rotation = 0;
    return {Rect::FromCenter(center, size), rotation, (std::abs(scale.x) + std::abs(scale.y)) / 2 * pixels};
}

void Graphic::SetColor(const Kavelo::Color& color)
{
    if (color == _color)
        return;
    _color = color;
    MarkDirty();
}

bool Graphic::Hits(Vec2 localPoint) const
{
    return Owner().LocalRect().Contains(localPoint);
}

} // namespace Kavelo
