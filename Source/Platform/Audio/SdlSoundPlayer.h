#pragma once

#include "Runtime/Sound.h"

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Kavelo {

/// Named one-shot sounds with a master volume. Without a sound device the game stays silent: the
/// player says so once on the console, keeps the names it is given and plays nothing.
class SdlSoundPlayer final : public ISoundPlayer {
public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    bool HasDevice() const { return _open; }

    /// Adds a sound from a WAV file in memory under the name; fails with a PlatformException for a
    /// file that is not a sound (also without a device, so that bad data is found on any machine).
    void AddSound(std::string name, std::span<const std::byte> wav);
    /// Adds every embedded sound ("Sounds/Thud.wav" is named "Thud"); one that cannot be read is
    /// reported on the console and left out.
    void AddEmbeddedSounds();
    bool HasSound(std::string_view name) const { return _sounds.contains(name); }

    /// Plays the named sound once at the volume (0 to 1) times the master volume. An unknown name
    /// plays nothing and is reported once.
    void Play(std::string_view name, float volume = 1) override;

    /// 0 to 1.
    float MasterVolume() const override { return _masterVolume; }
    void SetMasterVolume(float volume) override;
    void SetPaused(bool paused) override;

private:
    struct Sound;
    /// Keeps the file's bytes themselves, or a copy of them when the caller's may go.
    void Add(std::string name, std::span<const std::byte> wav, bool copy);
    bool _open = false;
    bool _ownsAudio = false;
    float _masterVolume = 1;
    bool _paused = false;
    std::map<std::string, std::unique_ptr<Sound>, std::less<>> _sounds;
    std::map<std::string, bool, std::less<>> _reportedMissing;
};

} // namespace Kavelo
