#pragma once

#include "Engine/Math/Rect.h"

namespace Kavelo {

/// The window as the platform sees it: its size in pixels, and the part of it that no notch, rounded
/// corner or system bar covers (pixels from the top left). An empty safe area means the whole window.
struct ScreenMetrics {
    Vec2 Size {1284, 2778};
    Rect SafeArea {};
    bool operator==(const ScreenMetrics&) const = default;
};

} // namespace Kavelo
