#pragma once

#include "Scenes/Widgets/Widget.h"

#include <string>

namespace Kavelo {

class Label;

/// A count on the table in a dark pill: "BOARD 7", "BONEYARD 6". The pill takes the width of its
/// words once the font can measure them.
Widget StatPill(std::string name, std::string value);

/// The pill's value, for the view that keeps it up to date.
Label& StatPillValue(Node& pill);

} // namespace Kavelo
