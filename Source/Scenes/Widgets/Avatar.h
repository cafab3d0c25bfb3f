#pragma once

#include "Scenes/Widgets/Widget.h"

#include <string>

namespace Kavelo {

struct Color;

/// A player's round picture: an icon of the art on a coloured disc. The player whose turn it is, or
/// who won, wears a gold ring.
Widget Avatar(std::string icon, Color disc, bool ringed);

} // namespace Kavelo
