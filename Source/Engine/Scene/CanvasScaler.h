#pragma once

#include "Engine/Math/Vector.h"

#include <cmath>

namespace Kavelo {

/// How the canvas follows the screen: a blend, in powers of two, between matching the reference
/// width (Match 0) and the reference height (Match 1). The canvas then measures the screen divided by
/// the scale factor, so a taller phone shows more canvas above and below.
struct CanvasScaler {
    Vec2 ReferenceSize {1284, 2778};
    float Match = 0.5f;

    float ScaleFactor(Vec2 screenSize) const
    {
        if (screenSize.x <= 0 || screenSize.y <= 0)
            return 1;
        float logWidth = std::log2(screenSize.x / ReferenceSize.x);
        float logHeight = std::log2(screenSize.y / ReferenceSize.y);
        return std::exp2(logWidth + (logHeight - logWidth) * Match);
    }
};

} // namespace Kavelo
