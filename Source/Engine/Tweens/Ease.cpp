/*
 * Turns linear progress into eased progress with closed formulas and no state. Input at or beyond
 * either end returns exactly 0 or 1 before a curve is chosen.
 */
#include "Engine/Tweens/Ease.h"

#include <cmath>
#include <numbers>

namespace Kavelo {

namespace {
constexpr float Overshoot = 1.70158f;
constexpr float Pi = std::numbers::pi_v<float>;
} // namespace

float Evaluate(Ease ease, float t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = 1 - t;
        return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f)
            return 4 * t * t * t;
        // Mirrors the first half: t = 0.25 gives 0.0625, and t = 0.75 gives u = 0.5 and 1 - 0.125
        // / 2 = 0.9375.
        float u = -2 * t + 2;
        return 1 - u * u * u / 2;
    }
    case Ease::InBack:
        // Dips below 0 first, to about -0.1 at t = 0.42, so a tween can pass outside its start and
        // end values.
        return (Overshoot + 1) * t * t * t - Overshoot * t * t;
    case Ease::OutBack: {
        float u = t - 1;
        return 1 + (Overshoot + 1) * u * u * u + Overshoot * u * u;
    }
    case Ease::InOutBack: {
        constexpr float c = Overshoot * 1.525f;
        if (t < 0.5f)
            return (2 * t) * (2 * t) * ((c + 1) * 2 * t - c) / 2;
        float u = 2 * t - 2;
        return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
    }
    return t;
}

} // namespace Kavelo
