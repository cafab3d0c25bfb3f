#pragma once

#include "Scenes/Widgets/Widget.h"

namespace Kavelo {

/// The red dot of unread messages, with their number in it. Anchor it at a corner of the icon it
/// marks.
Widget Badge(int count);

} // namespace Kavelo
