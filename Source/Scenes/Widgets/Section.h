#pragma once

#include "Scenes/Widgets/Widget.h"

#include <string>

namespace Kavelo {

/// A named group of a card: its name above its controls. The name is `width` wide; 0 takes the
/// controls' width.
Widget Section(const std::string& name, Widget controls, float width = 0);

} // namespace Kavelo
