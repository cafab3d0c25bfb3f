#pragma once

#include "Scenes/Widgets/Widget.h"

namespace Kavelo {

/// The volume from none to full, a gold fill along a groove with a light knob; the whole row's height
/// takes a press. The slider is narrower than its row by the knob, so that the knob stays in the row
/// at either end. `slider` is set to the node that carries the Slider.
Widget VolumeSlider(float width, Node*& slider);

} // namespace Kavelo
