#pragma once

#include "Engine/Math/Vector.h"

#include <cmath>
#include <numbers>

namespace Kavelo {

/// A transform of the plane: x' = A x + C y + Tx, y' = B x + D y + Ty. Made of a translation, a
/// rotation (degrees, counter-clockwise with y up) and a scale, in that order of application read
/// right to left: T * R * S.
struct Affine {
    float A = 1, B = 0, C = 0, D = 1, Tx = 0, Ty = 0;

    static Affine Trs(Vec2 translation, float degrees, Vec2 scale)
    {
        float radians = degrees * std::numbers::pi_v<float> / 180;
        float cosine = std::cos(radians);
        float sine = std::sin(radians);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, translation.x,
            translation.y};
    }

    Vec2 Apply(Vec2 point) const { return {A * point.x + C * point.y + Tx, B * point.x + D * point.y + Ty}; }
    /// Applies only the linear part, for directions and sizes.
    Vec2 ApplyVector(Vec2 vector) const { return {A * vector.x + C * vector.y, B * vector.x + D * vector.y}; }

    /// This after other: (this * other)(p) = this(other(p)).
    Affine operator*(const Affine& other) const
    {
        return {A * other.A + C * other.B, B * other.A + D * other.B, A * other.C + C * other.D,
            B * other.C + D * other.D, A * other.Tx + C * other.Ty + Tx, B * other.Tx + D * other.Ty + Ty};
    }

    Affine Inverse() const
    {
        float determinant = A * D - B * C;
        if (determinant == 0)
            return {};
        float ia = D / determinant, ib = -B / determinant, ic = -C / determinant, id = A / determinant;
        return {ia, ib, ic, id, -(ia * Tx + ic * Ty), -(ib * Tx + id * Ty)};
    }

    Vec2 Translation() const { return {Tx, Ty}; }
    /// The rotation in degrees, read from the transformed x axis.
    float Rotation() const { return std::atan2(B, A) * 180 / std::numbers::pi_v<float>; }
    /// The scale along each axis, negative on y when the transform mirrors.
    Vec2 Scale() const
    {
        float sx = std::sqrt(A * A + B * B);
        float determinant = A * D - B * C;
        return {sx, sx == 0 ? 0 : determinant / sx};
    }
};

} // namespace Kavelo
