/*
 * Keeps one constant pulse list for each preset and returns it by reference. The lists are built
 * on the first call and last until the program ends, so callers need not copy them.
 */
#include "Platform/Audio/HapticClip.h"

namespace Kavelo {

const HapticClip& PresetClip(HapticPreset preset)
{
    // Short and light: a phone's taptic presets are felt, not heard.
    static const HapticClip selection {{0, 0.35f, 10}};
    // Delays count from the start of the clip: the second pulse begins at 120 ms, 95 ms after the
    // first one ends at 25 ms.
    static const HapticClip success {{0, 0.5f, 25}, {0.12, 0.8f, 35}};
    static const HapticClip warning {{0, 0.8f, 35}, {0.15, 0.5f, 25}};
    static const HapticClip failure {{0, 0.8f, 30}, {0.1, 0.8f, 30}, {0.2, 1.0f, 45}};
    static const HapticClip light {{0, 0.4f, 15}};
    static const HapticClip medium {{0, 0.65f, 22}};
    static const HapticClip heavy {{0, 1.0f, 30}};
    static const HapticClip rigid {{0, 0.9f, 10}};
    static const HapticClip soft {{0, 0.45f, 40}};
    switch (preset) {
    case HapticPreset::Selection:
        return selection;
    case HapticPreset::Success:
        return success;
    case HapticPreset::Warning:
        return warning;
    case HapticPreset::Failure:
        return failure;
    case HapticPreset::LightImpact:
        return light;
    case HapticPreset::MediumImpact:
        return medium;
    case HapticPreset::HeavyImpact:
        return heavy;
    case HapticPreset::Rigid:
        return rigid;
    case HapticPreset::Soft:
        return soft;
    }
    // Still gives a valid reference for a value that matches no case.
    return medium;
}

} // namespace Kavelo
