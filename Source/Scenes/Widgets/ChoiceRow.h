#pragma once

#include "Scenes/Widgets/Widget.h"

#include <functional>
#include <string>
#include <vector>

namespace Kavelo {

/// One choice among a few, side by side: a win score, a level. The chosen one is gold and carries a
/// check mark, so that it is told by more than its colour. Width 0 takes the menu column.
Widget ChoiceRow(
    const std::vector<std::string>& choices, int chosen, std::function<void(int)> changed, float width = 0);

} // namespace Kavelo
