#pragma once

#include "Scenes/Widgets/Stack.h"

namespace Kavelo {

/// A rounded dark panel with a lighter rim, holding a column of the children.
Widget Card(const StackOptions& column, Children children);

/// A card over the whole screen, the table dimmed behind it and not taking taps; it eases in. Mount
/// it on the scene's root.
Widget Modal(const StackOptions& column, Children children);

} // namespace Kavelo
