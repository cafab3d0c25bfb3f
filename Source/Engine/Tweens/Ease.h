#pragma once

namespace Kavelo {

/// The curves along which a tween moves from its start to its end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack
};

/// The eased progress for a linear progress t in [0, 1]; 0 and 1 map to themselves. The back curves
/// overshoot a little before they settle.
float Evaluate(Ease ease, float t);

} // namespace Kavelo
