#pragma once

#include "Runtime/Haptics.h"
#include "Services/Audio/AudioHapticKey.h"
#include "Services/Audio/HapticsFrequency.h"
#include "Tools/Functional/Option.h"

#include <string>

namespace Kavelo {

/// What one cue plays: a named sound, and a haptic clip from the least haptics setting at which it is felt.
struct AudioHapticEntry {
    AudioHapticKey Key = AudioHapticKey::None;
    /// The sound player's name of the sound; empty for none.
    std::string AudioKey;
    /// Never for a cue that is not felt.
    HapticsFrequency HapticFrequency = HapticsFrequency::Never;
    Option<HapticClip> Clip;
};

} // namespace Kavelo
