#pragma once

#include "Runtime/Sound.h"

#include <string>
#include <vector>

namespace Kavelo::Driving {

/// A sound port that plays nothing and keeps the name of every sound asked for, until taken.
class RecordingSoundPlayer final : public ISoundPlayer {
public:
    void Play(std::string_view name, float volume = 1) override
    {
        if (volume > 0 && _masterVolume > 0 && !_paused)
            _played.emplace_back(name);
    }
    float MasterVolume() const override { return _masterVolume; }
    void SetMasterVolume(float volume) override { _masterVolume = volume; }
    void SetPaused(bool paused) override { _paused = paused; }

    /// The names played since the last call, in order.
    std::vector<std::string> TakeNames()
    {
        std::vector<std::string> taken;
        taken.swap(_played);
        return taken;
    }

private:
    std::vector<std::string> _played;
    float _masterVolume = 1;
    bool _paused = false;
};

} // namespace Kavelo::Driving
