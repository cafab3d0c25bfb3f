#pragma once

#include "Scenes/Widgets/Widget.h"

namespace Kavelo {

/// Lays the felt over the scene's root, sets the canvas to the reference size and returns the area
/// inside the safe area and the screen margin, where a mounted widget stands centred and shrinks to
/// fit a short window.
Node& Screen(Node& root);

/// The felt alone, over the whole of the parent, with the canvas set to the reference size: for a
/// screen that builds its own pages on it.
Node& Felt(Node& parent);

/// Gives the node's stage the theme's reference size, unless it has it already.
void UseThemeScaler(Node& node);

/// The same area over whatever is below: for a modal or an overlay on top of a screen.
Node& SafeContent(Node& parent);

} // namespace Kavelo
