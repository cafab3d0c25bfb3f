/*
 * Turns cue keys into sound and vibration through one live instance, which the static functions
 * reach by a shared pointer. A cue runs from Play to PlayCue, which finds the entry, starts its
 * sound and hands the haptic to PlayHaptic, either directly or through a delayed task. Level,
 * volume and frequency are static, so they outlast an instance and carry over to the next.
 */
#include "Services/Audio/AudioHaptics.h"

#include "Runtime/Errors.h"
#include "Tools/Diagnostics/InstanceTracker.h"
#include "Tools/Time/GamePauser.h"

namespace Kavelo {

AudioHaptics::AudioHaptics(ISoundPlayer& soundPlayer, IHaptics& haptics, AudioHapticLibrary library)
    : _soundPlayer(soundPlayer), _haptics(haptics), _library(std::move(library))
{
    // Thrown before _instance is set. A constructor that throws runs no destructor, so the first
    // instance stays in place.
    if (_instance)
        throw InvalidOperationException("Only one AudioHaptics may exist at a time");
    _instance = this;
    _soundPlayer.SetMasterVolume(_audioVolume);
    _haptics.SetLevel(HapticsLevelScale * _hapticsLevel);
    _haptics.SetFallbackPreset(HapticPreset::MediumImpact);
    // The game's sound holds while the host keeps the game out of focus.
    _pausing = GamePauser::SoundPaused.Subscribe([this](bool paused) { _soundPlayer.SetPaused(paused); });
    InstanceTracker::Register(*this);
}

AudioHaptics::~AudioHaptics()
{
    _instance = nullptr;
    InstanceTracker::Deregister(*this);
}

void AudioHaptics::Play(AudioHapticKey key)
{
    if (key == AudioHapticKey::None)
        return;
    OnFire.Raise(key);
    // Tested only after the listeners of OnFire have run, so an instance that one of them creates
    // or destroys is taken into account.
    if (_instance)
        _instance->PlayCue(key);
}

void AudioHaptics::PlayAudio(std::string_view name)
{
    if (_instance)
        _instance->_soundPlayer.Play(name, 1);
}

void AudioHaptics::PlayHapticClip(const HapticClip& clip)
{
    if (_instance)
        _instance->_haptics.PlayClip(clip);
}

void AudioHaptics::PlayHapticPreset(HapticPreset preset)
{
    if (_instance)
        _instance->_haptics.PlayPreset(preset);
}

float AudioHaptics::HapticsLevel()
{
    // Both branches give the scaled level. After SetHapticsLevel(0.8f) with no instance this is
    // 0.75 * 0.8 = 0.6, not 0.8.
    return _instance ? _instance->_haptics.Level() : HapticsLevelScale * _hapticsLevel;
}

void AudioHaptics::SetHapticsLevel(float level)
{
    _hapticsLevel = level;
    if (_instance)
        _instance->_haptics.SetLevel(HapticsLevelScale * level);
}

float AudioHaptics::AudioVolume()
{
    return _instance ? _instance->_soundPlayer.MasterVolume() : _audioVolume;
}

void AudioHaptics::SetAudioVolume(float volume)
{
    _audioVolume = volume;
    if (_instance)
        _instance->_soundPlayer.SetMasterVolume(volume);
}

void AudioHaptics::PlayCue(AudioHapticKey key)
{
    const auto found = _library.GetEntryForKey(key);
    if (found.IsNothing())
        return;
    const auto& entry = found.ValueUnsafe();
    // An entry without a sound still goes on to its haptic.
    if (!entry.AudioKey.empty())
        PlayAudio(entry.AudioKey);
    // The lift answers the finger that touches the bone, so it is felt at once.
    if (key == AudioHapticKey::BoneLift)
        PlayHaptic(entry);
    else
        _tasks.Start(PlayHapticAfterDelay(this, entry));
}

// Takes the entry by value: the coroutine goes on after PlayCue has returned, when the entry found
// there is gone.
Task<> AudioHaptics::PlayHapticAfterDelay(AudioHaptics* self, AudioHapticEntry entry)
{
    co_await Delay(HapticDelay);
    self->PlayHaptic(entry);
}

// Never needs its own test because it is 0: with the setting at Never too, 0 < 0 is false and the
// clip would play. A Low setting (1) stops a High entry (2) and lets a Low one through.
void AudioHaptics::PlayHaptic(const AudioHapticEntry& entry)
{
    // The setting is read when the haptic is due, so a change during the delay already counts.
    if (entry.HapticFrequency == Kavelo::HapticsFrequency::Never || _hapticsFrequency < entry.HapticFrequency)
        return;
    entry.Clip.IfSomething([this](const HapticClip& clip) { _haptics.PlayClip(clip); });
}

} // namespace Kavelo
