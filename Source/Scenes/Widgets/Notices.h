#pragma once

#include "Scenes/Widgets/Widget.h"

#include <string>

namespace Kavelo {

/// A message across the top of the table that stays until it is sent away: "Your turn".
Widget Banner(std::string text);
/// A short note that eases in, stays a moment and eases out by itself: "Emotes off".
Widget Toast(std::string text);

} // namespace Kavelo
