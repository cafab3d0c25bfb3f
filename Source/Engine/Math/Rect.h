#pragma once

#include "Engine/Math/Vector.h"

#include <algorithm>

namespace Kavelo {

/// An axis-aligned rectangle from its corner of smallest coordinates. In canvas space that is the
/// bottom left (y up); on the screen it is the top left (y down).
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {X + Width, Y + Height}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool Empty() const { return Width <= 0 || Height <= 0; }

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vec2 center, Vec2 size)
    {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    bool Contains(Vec2 point) const
    {
        return point.x >= X && point.x <= X + Width && point.y >= Y && point.y <= Y + Height;
    }

    /// The overlap of two rectangles; empty (zero size) when they do not overlap.
    Rect Intersect(const Rect& other) const
    {
        Vec2 min {std::max(X, other.X), std::max(Y, other.Y)};
        Vec2 max {std::min(X + Width, other.X + other.Width), std::min(Y + Height, other.Y + other.Height)};
        if (max.x <= min.x || max.y <= min.y)
            return {min.x, min.y, 0, 0};
        return FromMinMax(min, max);
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Kavelo
