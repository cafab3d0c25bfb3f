#pragma once

#include "Scenes/Widgets/Widget.h"

namespace Kavelo {

/// A bone standing up, its two ends in coloured pips (0 is a blank end): the art of menu cards and
/// of the title.
Widget StandingBone(int top, int bottom, float width);

/// Three bones fanned out with the middle one standing tallest, above the game's name.
Widget BoneFan();

} // namespace Kavelo
