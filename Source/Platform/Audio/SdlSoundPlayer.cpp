#include "Platform/Audio/SdlSoundPlayer.h"

#include "Platform/Assets/EmbeddedFiles.h"
#include "Platform/Sdl/SdlHandles.h"
#include "Runtime/Console.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Kavelo {

namespace {

// Cues overlap (a bone lands while a score rings), but never more than a handful at once.
constexpr int Channels = 16;

bool IsWav(std::span<const std::byte> file)
{
    auto at = [&](size_t index) { return char(file[index]); };
    return file.size() >= 12 && at(0) == 'R' && at(1) == 'I' && at(2) == 'F' && at(3) == 'F' &&
        at(8) == 'W' && at(9) == 'A' && at(10) == 'V' && at(11) == 'E';
}

int MixerVolume(float volume)
{
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

struct SdlSoundPlayer::Sound {
    /// The file: the program's own bytes for an embedded sound, otherwise a copy of them.
    std::span<const std::byte> Wav;
    std::vector<std::byte> Copy;
    /// Decoded for the device when first played; null until then and without a device.
    Sdl::ChunkHandle Chunk;
};

SdlSoundPlayer::SdlSoundPlayer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Console::Log(Sdl::ErrorText("kavelo: no sound device, playing silently"));
        return;
    }
    _ownsAudio = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Console::Log(Sdl::ErrorText("kavelo: no sound device, playing silently"));
        return;
    }
    _open = true;
    Mix_AllocateChannels(Channels);
}

SdlSoundPlayer::~SdlSoundPlayer()
{
    if (_open)
        Mix_HaltChannel(-1);
    _sounds.clear(); // chunks go before the device
    if (_open)
        Mix_CloseAudio();
    if (_ownsAudio)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundPlayer::AddSound(std::string name, std::span<const std::byte> wav)
{
    Add(std::move(name), wav, true);
}

void SdlSoundPlayer::Add(std::string name, std::span<const std::byte> wav, bool copy)
{
    if (!IsWav(wav))
        throw PlatformException("The sound " + name + " is not a WAV file");
    auto sound = std::make_unique<Sound>();
    if (_open) {
        // Read once now, so that a damaged file fails here; the decoded samples, four times the size
        // of the file at the device's rate, are made again when the sound is first played.
        Sdl::ChunkHandle chunk(Mix_LoadWAV_RW(Sdl::ReadFrom(wav.data(), wav.size()), 1));
        if (!chunk)
            Sdl::Fail("Reading the sound " + name);
    }
    if (copy) {
        sound->Copy.assign(wav.begin(), wav.end());
        sound->Wav = sound->Copy;
    } else {
        sound->Wav = wav;
    }
    _sounds.insert_or_assign(std::move(name), std::move(sound));
}

void SdlSoundPlayer::AddEmbeddedSounds()
{
    constexpr std::string_view folder = "Sounds/";
    constexpr std::string_view extension = ".wav";
    for (std::string_view file : EmbeddedFileNames()) {
        if (!file.starts_with(folder) || !file.ends_with(extension))
            continue;
        std::string_view name = file.substr(folder.size(), file.size() - folder.size() - extension.size());
        // One damaged cue must not silence the others, nor stop the game.
        try {
            Add(std::string(name), *FindEmbeddedFile(file), false);
        } catch (const std::exception& error) {
            Console::Error(std::string("kavelo: ") + error.what());
        }
    }
}

void SdlSoundPlayer::Play(std::string_view name, float volume)
{
    const auto found = _sounds.find(name);
    if (found == _sounds.end()) {
        if (_reportedMissing.emplace(std::string(name), true).second)
            Console::Warning("kavelo: there is no sound named " + std::string(name));
        return;
    }
    Sound& sound = *found->second;
    if (!_open || volume <= 0 || _paused)
        return;
    if (!sound.Chunk)
        sound.Chunk.reset(Mix_LoadWAV_RW(Sdl::ReadFrom(sound.Wav.data(), sound.Wav.size()), 1));
    if (!sound.Chunk)
        return;
    Mix_Chunk* chunk = sound.Chunk.get();
    Mix_VolumeChunk(chunk, MixerVolume(volume));
    // With every channel busy the cue is dropped rather than cutting another one short.
    Mix_PlayChannel(-1, chunk, 0);
}

void SdlSoundPlayer::SetPaused(bool paused)
{
    _paused = paused;
    if (!_open)
        return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void SdlSoundPlayer::SetMasterVolume(float volume)
{
    _masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_open)
        Mix_MasterVolume(MixerVolume(_masterVolume));
}

} // namespace Kavelo
