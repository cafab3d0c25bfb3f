#pragma once

#include "Runtime/Clock.h"
#include "Runtime/Haptics.h"
#include "Runtime/Sound.h"

#include <string>
#include <vector>

namespace Kavelo::Testing {

/// Keeps every sound played, with the game time at which it was asked for.
class MemorySoundPlayer final : public ISoundPlayer {
public:
    struct Played {
        std::string Name;
        float Volume;
        Seconds At;
    };

    void Play(std::string_view name, float volume = 1) override;
    float MasterVolume() const override { return _masterVolume; }
    void SetMasterVolume(float volume) override { _masterVolume = volume; }
    void SetPaused(bool paused) override { Paused = paused; }
    bool Paused = false;

    /// The names played, in order.
    std::vector<std::string> Names() const;

    std::vector<Played> Sounds;

private:
    float _masterVolume = 1;
};

/// Keeps every clip and preset played, with the game time at which it was played.
class MemoryHaptics final : public IHaptics {
public:
    struct Played {
        HapticClip Clip;
        Seconds At;
    };

    float Level() const override { return _level; }
    void SetLevel(float level) override { _level = level; }
    void SetFallbackPreset(HapticPreset preset) override { Fallback = preset; }
    void PlayClip(const HapticClip& clip) override;
    void PlayPreset(HapticPreset preset) override { Presets.push_back(preset); }

    std::vector<Played> Clips;
    std::vector<HapticPreset> Presets;
    HapticPreset Fallback = HapticPreset::Selection;

private:
    float _level = 1;
};

} // namespace Kavelo::Testing
