#pragma once

#include "Runtime/Haptics.h"

namespace Kavelo::Driving {

/// A device that cannot vibrate: it keeps its level and plays nothing.
class SilentHaptics final : public IHaptics {
public:
    float Level() const override { return _level; }
    void SetLevel(float level) override { _level = level; }
    void SetFallbackPreset(HapticPreset) override { }
    void PlayClip(const HapticClip&) override { }
    void PlayPreset(HapticPreset) override { }

private:
    float _level = 1;
};

} // namespace Kavelo::Driving
