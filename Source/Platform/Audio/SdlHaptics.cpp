/*
 * Sends the pulses of a clip to one rumble function, which drives an SDL device or is given by the
 * caller. Pulses without a delay go out at once; later ones wait as timers in _pending, and each
 * removes its own entry after it fires.
 */
#include "Platform/Audio/SdlHaptics.h"

#include "Platform/Sdl/SdlHandles.h"

#include <algorithm>

namespace Kavelo {

struct SdlHaptics::Device {
    bool OwnsSubsystem = false;
    Sdl::HapticHandle Haptic;

    ~Device()
    {
        // Members are destroyed after this body, so the device is closed by hand before its
        // subsystem quits.
        Haptic.reset();
        if (OwnsSubsystem)
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
};

SdlHaptics::SdlHaptics() : _device(std::make_unique<Device>())
{
    // Leaves _rumble empty, which PlayClip takes as nothing to play on.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return;
    _device->OwnsSubsystem = true;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        Sdl::HapticHandle haptic(SDL_HapticOpen(index));
        if (!haptic || SDL_HapticRumbleSupported(haptic.get()) != SDL_TRUE ||
            SDL_HapticRumbleInit(haptic.get()) != 0)
            continue;
        _device->Haptic = std::move(haptic);
        SDL_Haptic* device = _device->Haptic.get();
        _rumble = [device](float strength, int milliseconds) {
            SDL_HapticRumblePlay(device, strength, Uint32(milliseconds));
        };
        return;
    }
}

SdlHaptics::SdlHaptics(Rumble rumble) : _rumble(std::move(rumble))
{
}

SdlHaptics::~SdlHaptics()
{
    _pending.clear(); // no pulse may reach a closed device
}

void SdlHaptics::SetLevel(float level)
{
    _level = std::clamp(level, 0.0f, 1.0f);
}

void SdlHaptics::Pulse(const HapticPulse& pulse)
{
    // The level is read when a pulse fires, so a change also reaches waiting ones: strength 0.8 at
    // level 0.5 gives 0.4.
    const float strength = std::clamp(pulse.Strength, 0.0f, 1.0f) * _level;
    if (strength > 0 && pulse.Milliseconds > 0)
        _rumble(strength, pulse.Milliseconds);
}

void SdlHaptics::PlayClip(const HapticClip& clip)
{
    if (!_rumble || _level <= 0)
        return;
    const HapticClip& played = clip.empty() ? PresetClip(_fallback) : clip;
    MainLoop* loop = MainLoop::TryCurrent();
    for (const HapticPulse& pulse : played) {
        // Without a main loop nothing can wait, so delayed pulses play immediately too.
        if (pulse.DelaySeconds <= 0 || !loop) {
            Pulse(pulse);
            continue;
        }
        _pending.emplace_back();
        // The entry exists before its timer so that the callback can capture its place; list
        // iterators survive changes to other entries.
        auto place = std::prev(_pending.end());
        *place = loop->AfterRealTime(Seconds(pulse.DelaySeconds), [this, pulse, place] {
            Pulse(pulse);
            _pending.erase(place);
        });
    }
}

} // namespace Kavelo
