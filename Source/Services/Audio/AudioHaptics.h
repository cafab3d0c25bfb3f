#pragma once

#include "Runtime/Clock.h"
#include "Runtime/Event.h"
#include "Runtime/Haptics.h"
#include "Runtime/Sound.h"
#include "Runtime/Task.h"
#include "Services/Audio/AudioHapticLibrary.h"

#include <string_view>

namespace Kavelo {

/// Sound and haptic feedback by key. Any part of the game asks for a cue with the static Play; the one
/// live instance looks the key up in its library, plays the entry's sound at once and its haptic clip a
/// moment later, when the player's haptics setting allows it. Until an instance exists (and after it
/// has gone) a cue only raises OnFire.
///
/// The haptics setting, the haptics level and the volume are process-wide, so that the player's settings
/// can be applied before the instance is built; the instance takes them over when it is.
class AudioHaptics {
public:
    /// The haptic follows the sound after this much game time, so that the two are felt as one.
    static constexpr Seconds HapticDelay {0.2};
    /// The haptics level that the player chooses is scaled by this: full strength is too rough.
    static constexpr float HapticsLevelScale = 0.75f;

    AudioHaptics(ISoundPlayer& soundPlayer, IHaptics& haptics, AudioHapticLibrary library);
    ~AudioHaptics();
    AudioHaptics(const AudioHaptics&) = delete;
    AudioHaptics& operator=(const AudioHaptics&) = delete;

    /// The live instance, or null.
    static AudioHaptics* Instance() { return _instance; }

    /// Raises OnFire and plays the key's cue on the instance; None does nothing at all.
    static void Play(AudioHapticKey key);
    /// Plays the sound player's named sound once at full volume, at once.
    static void PlayAudio(std::string_view name);
    static void PlayHapticClip(const HapticClip& clip);
    static void PlayHapticPreset(HapticPreset preset);

    static Kavelo::HapticsFrequency HapticsFrequency() { return _hapticsFrequency; }
    static void SetHapticsFrequency(Kavelo::HapticsFrequency frequency) { _hapticsFrequency = frequency; }

    /// The haptics library's output level.
    static float HapticsLevel();
    /// Sets the output level to HapticsLevelScale times the level.
    static void SetHapticsLevel(float level);

    /// The sound player's master volume.
    static float AudioVolume();
    static void SetAudioVolume(float volume);

    /// Every cue asked for, before it plays.
    static inline Event<AudioHapticKey> OnFire;

private:
    void PlayCue(AudioHapticKey key);
    void PlayHaptic(const AudioHapticEntry& entry);
    static Task<> PlayHapticAfterDelay(AudioHaptics* self, AudioHapticEntry entry);

    static inline AudioHaptics* _instance = nullptr;
    static inline Kavelo::HapticsFrequency _hapticsFrequency = Kavelo::HapticsFrequency::High;
    static inline float _hapticsLevel = 1;
    static inline float _audioVolume = 1;

    ISoundPlayer& _soundPlayer;
    IHaptics& _haptics;
    AudioHapticLibrary _library;
    Subscription _pausing;
    TaskScope _tasks;
};

} // namespace Kavelo
