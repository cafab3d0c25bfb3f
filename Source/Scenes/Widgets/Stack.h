#pragma once

#include "Engine/Layout/LayoutGroup.h"
#include "Scenes/Widgets/Widget.h"

namespace Kavelo {

struct StackOptions {
    float Gap = 0;
    Insets Padding {};
    LayoutGroup::Cross Align = LayoutGroup::Cross::Stretch;
    /// Across the line: 0 takes the widest child (with the padding).
    float Across = 0;
};

/// The children from the top down, each at its own height; across, stretched by default.
Widget Column(const StackOptions& options, Children children);
/// The children from the left, each at its own width; across, stretched by default.
Widget Row(const StackOptions& options, Children children);

/// The width of each of `count` cells side by side across `width`, a small gap between them.
float Share(float width, int count);

} // namespace Kavelo
