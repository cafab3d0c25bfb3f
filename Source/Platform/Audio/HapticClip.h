#pragma once

#include "Runtime/Haptics.h"

namespace Kavelo {

/// The pulses of a ready-made pattern, for devices that can only rumble.
const HapticClip& PresetClip(HapticPreset preset);

} // namespace Kavelo
