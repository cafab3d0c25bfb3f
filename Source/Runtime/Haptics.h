#pragma once

#include <vector>

namespace Kavelo {

/// One buzz of a haptic clip: after a delay from the clip's start, at a strength (0 to 1), for a time.
struct HapticPulse {
    double DelaySeconds = 0;
    float Strength = 1;
    int Milliseconds = 20;
};

/// A pattern of buzzes, played as one cue.
using HapticClip = std::vector<HapticPulse>;

/// The ready-made patterns of a haptics library, named as phones name theirs.
enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Rigid,
    Soft
};

/// Haptic clips and presets at an output level. A machine that cannot vibrate plays nothing, silently.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    /// 0 to 1; every pulse's strength is scaled by it.
    virtual float Level() const = 0;
    virtual void SetLevel(float level) = 0;

    /// What an empty clip plays instead, so that a cue whose clip is missing is still felt.
    virtual void SetFallbackPreset(HapticPreset preset) = 0;

    virtual void PlayClip(const HapticClip& clip) = 0;
    virtual void PlayPreset(HapticPreset preset) = 0;
};

} // namespace Kavelo
