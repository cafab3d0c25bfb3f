#pragma once

#include <string_view>

namespace Kavelo {

/// Named one-shot sounds with a master volume. A machine without a sound device plays nothing and
/// fails nowhere, so callers never ask whether sound is there.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;

    /// Plays the named sound once at the volume (0 to 1) times the master volume; an unknown name plays
    /// nothing.
    virtual void Play(std::string_view name, float volume = 1) = 0;

    /// 0 to 1.
    virtual float MasterVolume() const = 0;
    virtual void SetMasterVolume(float volume) = 0;

    /// While paused, what is playing holds and new sounds are not started.
    virtual void SetPaused(bool paused) = 0;
};

} // namespace Kavelo
