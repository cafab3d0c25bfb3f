#pragma once

#include "Platform/Audio/HapticClip.h"
#include "Runtime/MainLoop.h"

#include <functional>
#include <list>
#include <memory>

namespace Kavelo {

/// Haptic clips and presets on the first device that can rumble, at an output level. A machine
/// without one plays nothing, silently. Pulses after the first wait in real time on the main loop.
class SdlHaptics final : public IHaptics {
public:
    /// What makes a device buzz: strength 0 to 1, for milliseconds.
    using Rumble = std::function<void(float strength, int milliseconds)>;

    /// Opens SDL's first haptic device with rumble, if any.
    SdlHaptics();
    /// Buzzes through the given output instead; for machines where SDL is not the way.
    explicit SdlHaptics(Rumble rumble);
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    bool HasDevice() const { return static_cast<bool>(_rumble); }

    /// 0 to 1; every pulse's strength is scaled by it.
    float Level() const override { return _level; }
    void SetLevel(float level) override;

    /// What an empty clip plays instead, so that a cue whose clip is missing is still felt.
    void SetFallbackPreset(HapticPreset preset) override { _fallback = preset; }
    HapticPreset FallbackPreset() const { return _fallback; }

    void PlayClip(const HapticClip& clip) override;
    void PlayPreset(HapticPreset preset) override { PlayClip(PresetClip(preset)); }

private:
    void Pulse(const HapticPulse& pulse);

    struct Device;
    std::unique_ptr<Device> _device;
    Rumble _rumble;
    float _level = 1;
    HapticPreset _fallback = HapticPreset::MediumImpact;
    std::list<TimerHandle> _pending;
};

} // namespace Kavelo
