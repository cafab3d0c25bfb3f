#pragma once

#include "Scenes/Widgets/Widget.h"

namespace Kavelo {

/// Lays the felt over the scene's root, sets the canvas to the reference size and returns the area
/// inside the safe area and the screen margin, where a mounted widget stands centred and shrinks to
/// fit a short window.
Node& Screen(Node& root);

/// The same area over whatever is below: for a modal or an overlay on top of a screen.
Node& SafeContent(Node& parent);

} // namespace Kavelo
