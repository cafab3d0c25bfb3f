/*
 * Exercises AudioHaptics, which turns a cue key into an event, a sound and usually a delayed
 * vibration. Its static functions act on the one living instance, while the settings are static
 * too and outlast it. In-memory sound and haptics ports record what was played, and TestLoop moves
 * game time forward so that the delay can be measured. A test therefore plays a cue, runs the loop
 * past the delay of 0.2 seconds and looks at the recordings.
 */
#include "Services/Audio/AudioHaptics.h"
#include "Services/Audio/HapticClips.h"
#include "Support/Fakes.h"
#include "Support/MemorySound.h"
#include "Tools/Time/GamePauser.h"

#include <boost/describe/enum_to_string.hpp>
#include <gtest/gtest.h>
#include <map>

namespace Kavelo {
namespace {

using namespace Testing;

// One clip serves the whole library, since the tests count the clips played and do not compare
// their contents.
const HapticClip Clip = {{0, 0.5f, 30}};

// Besides ordinary cues, the library has one entry without a sound, one key listed twice, one
// marked Never and one without a clip. ChatBadge is absent, which gives the tests an unknown key.
AudioHapticLibrary SmallLibrary()
{
    return AudioHapticLibrary({
        {AudioHapticKey::BoneToBoard, "clack", HapticsFrequency::Low, Clip},
        {AudioHapticKey::BoneLift, "lift", HapticsFrequency::Low, Clip},
        {AudioHapticKey::BoneToHand, "", HapticsFrequency::High, Clip},
        {AudioHapticKey::Pass, "pass", HapticsFrequency::High, Clip},
        {AudioHapticKey::Pass, "second pass", HapticsFrequency::Low, Clip},
        {AudioHapticKey::Wash, "wash", HapticsFrequency::Never, Clip},
        {AudioHapticKey::Thud, "thud", HapticsFrequency::Low, Nothing {}},
    });
}

struct AudioHapticsTest : ::testing::Test {
    // The settings are static and carry over between tests, so they are put back to known values
    // here. The body runs after the members are built, so these calls also reach the living
    // instance.
    AudioHapticsTest()
    {
        AudioHaptics::SetHapticsFrequency(HapticsFrequency::High);
        AudioHaptics::SetHapticsLevel(1);
        AudioHaptics::SetAudioVolume(1);
    }

    // Declared before the subscription whose callback fills it, so the vector is built first and
    // destroyed last.
    std::vector<AudioHapticKey> Fired;
    Subscription FiredSubscription =
        AudioHaptics::OnFire.Subscribe([this](AudioHapticKey key) { Fired.push_back(key); });
    TestLoop Loop;
    MemorySoundPlayer Sound;
    MemoryHaptics Haptics;
    // Declared last because it works on the loop, sound and haptics above, and so it is also
    // destroyed before them.
    AudioHaptics Cues {Sound, Haptics, SmallLibrary()};
};

TEST_F(AudioHapticsTest, PlaysTheSoundAtOnceAndTheHapticAFifthOfASecondLater)
{
    AudioHaptics::Play(AudioHapticKey::BoneToBoard);

    EXPECT_EQ(Sound.Names(), std::vector<std::string> {"clack"});
    EXPECT_EQ(Sound.Sounds[0].Volume, 1);
    EXPECT_TRUE(Haptics.Clips.empty());
    // After 0.18 seconds the delay of 0.2 is still running; another 0.05 makes 0.23 and passes it.
    Loop.RunFor(Seconds(0.18));
    EXPECT_TRUE(Haptics.Clips.empty());
    Loop.RunFor(Seconds(0.05));
    ASSERT_EQ(Haptics.Clips.size(), 1u);
    // The haptic fires on a frame, so it may come up to one frame of 1/60 second late. The tiny
    // extra term absorbs floating-point rounding.
    EXPECT_NEAR(Haptics.Clips[0].At.count(), 0.2, 1.0 / 60 + 1e-9);
    EXPECT_EQ(Fired, std::vector {AudioHapticKey::BoneToBoard});
}

TEST_F(AudioHapticsTest, TheLiftIsFeltAtOnce)
{
    AudioHaptics::Play(AudioHapticKey::BoneLift);
    EXPECT_EQ(Sound.Names(), std::vector<std::string> {"lift"});
    // The loop has not run since Play, so the lift skips the delay that the other cues have.
    EXPECT_EQ(Haptics.Clips.size(), 1u);
}

TEST_F(AudioHapticsTest, TheHapticDelayRunsOnGameTime)
{
    AudioHaptics::Play(AudioHapticKey::BoneToBoard);
    // A time scale of 0 stops game time while frames go on. A whole second of frames must not use
    // up the delay, which continues once the scale is back at 1.
    Loop.Loop.SetTimeScale(0);
    Loop.RunFor(Seconds(1));
    EXPECT_TRUE(Haptics.Clips.empty());
    Loop.Loop.SetTimeScale(1);
    Loop.RunFor(Seconds(0.25));
    EXPECT_EQ(Haptics.Clips.size(), 1u);
}

TEST_F(AudioHapticsTest, NoneAndUnknownKeys)
{
    // None does not even raise the event. A key that the library lacks does raise it, but is
    // neither heard nor felt.
    AudioHaptics::Play(AudioHapticKey::None);
    EXPECT_TRUE(Fired.empty());

    AudioHaptics::Play(AudioHapticKey::ChatBadge);
    Loop.RunFor(Seconds(0.5));
    EXPECT_EQ(Fired, std::vector {AudioHapticKey::ChatBadge});
    EXPECT_TRUE(Sound.Sounds.empty());
    EXPECT_TRUE(Haptics.Clips.empty());
}

TEST_F(AudioHapticsTest, AnEntryWithoutASoundIsStillFelt)
{
    AudioHaptics::Play(AudioHapticKey::BoneToHand);
    Loop.RunFor(Seconds(0.3));
    EXPECT_TRUE(Sound.Sounds.empty());
    EXPECT_EQ(Haptics.Clips.size(), 1u);
}

TEST_F(AudioHapticsTest, OnlyTheFirstEntryOfAKeyCounts)
{
    AudioHaptics::SetHapticsFrequency(HapticsFrequency::Low);
    // The second Pass entry is marked Low and would vibrate at this setting, so silence from the
    // haptics shows that the lookup does not fall through to it.
    AudioHaptics::Play(AudioHapticKey::Pass);
    Loop.RunFor(Seconds(0.3));
    EXPECT_EQ(Sound.Names(), std::vector<std::string> {"pass"});
    EXPECT_TRUE(Haptics.Clips.empty()); // the first entry wants High
}

// A cue vibrates when its mark is within the setting: High admits cues marked High or Low, Low
// admits those marked Low, and Never admits none.
TEST_F(AudioHapticsTest, TheSettingDecidesWhichCuesVibrate)
{
    using enum HapticsFrequency;
    const struct {
        HapticsFrequency Setting;
        AudioHapticKey Key;
        bool Felt;
    } rows[] = {
        {High, AudioHapticKey::BoneToBoard, true}, // marked Low
        {High, AudioHapticKey::BoneToHand, true}, // marked High
        {Low, AudioHapticKey::BoneToBoard, true}, {Low, AudioHapticKey::BoneToHand, false},
        {Never, AudioHapticKey::BoneToBoard, false}, {Never, AudioHapticKey::BoneLift, false},
        {High, AudioHapticKey::Wash, false}, // marked Never
        {High, AudioHapticKey::Thud, false}, // no clip
    };
    for (const auto& [setting, key, felt] : rows) {
        Haptics.Clips.clear();
        AudioHaptics::SetHapticsFrequency(setting);
        AudioHaptics::Play(key);
        // Waiting 0.3 seconds lets this row's haptic come due before the next row clears the list,
        // so no clip is counted in the wrong row.
        Loop.RunFor(Seconds(0.3));
        EXPECT_EQ(Haptics.Clips.size(), felt ? 1u : 0u) << boost::describe::enum_to_string(setting, "?")
                                                        << " " << boost::describe::enum_to_string(key, "?");
    }
}

TEST_F(AudioHapticsTest, TheHapticsSettingIsReadWhenTheHapticIsDue)
{
    AudioHaptics::Play(AudioHapticKey::BoneToBoard);
    // The change falls between the call and the end of the delay, so a setting captured by Play
    // would still vibrate.
    AudioHaptics::SetHapticsFrequency(HapticsFrequency::Never);
    Loop.RunFor(Seconds(0.3));
    EXPECT_TRUE(Haptics.Clips.empty());
}

TEST_F(AudioHapticsTest, LevelAndVolume)
{
    EXPECT_EQ(Haptics.Fallback, HapticPreset::MediumImpact);
    // The requested level is scaled by 0.75: 1 becomes 0.75, and 0.4 becomes 0.3. HapticsLevel
    // returns the scaled value, whereas the volume further down passes through unchanged.
    EXPECT_FLOAT_EQ(Haptics.Level(), 0.75f);
    AudioHaptics::SetHapticsLevel(0.4f);
    EXPECT_FLOAT_EQ(Haptics.Level(), 0.3f);
    EXPECT_FLOAT_EQ(AudioHaptics::HapticsLevel(), 0.3f);

    AudioHaptics::SetAudioVolume(0.25f);
    EXPECT_FLOAT_EQ(Sound.MasterVolume(), 0.25f);
    EXPECT_FLOAT_EQ(AudioHaptics::AudioVolume(), 0.25f);
}

TEST_F(AudioHapticsTest, PlaysNamedSoundsAndClipsDirectly)
{
    // These calls take the sound or clip itself, so they need no library entry and act without the
    // loop running.
    AudioHaptics::PlayAudio("switch_005");
    AudioHaptics::PlayHapticClip(Clip);
    AudioHaptics::PlayHapticPreset(HapticPreset::Success);
    EXPECT_EQ(Sound.Names(), std::vector<std::string> {"switch_005"});
    EXPECT_EQ(Haptics.Clips.size(), 1u);
    EXPECT_EQ(Haptics.Presets, std::vector {HapticPreset::Success});
}

TEST(AudioHaptics, GoingAwayCancelsPendingHaptics)
{
    TestLoop loop;
    MemorySoundPlayer sound;
    MemoryHaptics haptics;
    AudioHaptics::SetHapticsFrequency(HapticsFrequency::High);
    {
        // The inner scope destroys the instance before the delay is over. The sound has already
        // been played by then, but the waiting haptic must go with its owner.
        AudioHaptics cues(sound, haptics, SmallLibrary());
        AudioHaptics::Play(AudioHapticKey::BoneToBoard);
    }
    loop.RunFor(Seconds(0.5));
    EXPECT_EQ(sound.Names(), std::vector<std::string> {"clack"});
    EXPECT_TRUE(haptics.Clips.empty());
}

TEST(AudioHaptics, SettingsAppliedBeforeTheInstanceExistsTakeEffectWhenItIsBuilt)
{
    AudioHaptics::SetHapticsLevel(0.8f);
    AudioHaptics::SetAudioVolume(0.5f);
    // The scaled level, 0.8 times 0.75, can be read before an instance exists, and the instance
    // built below applies it to its haptics port.
    EXPECT_FLOAT_EQ(AudioHaptics::HapticsLevel(), 0.6f);

    TestLoop loop;
    std::vector<AudioHapticKey> fired;
    auto subscription = AudioHaptics::OnFire.Subscribe([&](AudioHapticKey key) { fired.push_back(key); });
    AudioHaptics::Play(AudioHapticKey::YourTurn); // no instance yet: only the event
    EXPECT_EQ(fired, std::vector {AudioHapticKey::YourTurn});

    MemorySoundPlayer sound;
    MemoryHaptics haptics;
    {
        AudioHaptics cues(sound, haptics, AudioHapticLibrary::Standard());
        // The instance registers itself while being built and withdraws when destroyed, as the
        // null check after the scope shows.
        EXPECT_EQ(AudioHaptics::Instance(), &cues);
        EXPECT_FLOAT_EQ(haptics.Level(), 0.6f);
        EXPECT_FLOAT_EQ(sound.MasterVolume(), 0.5f);
    }
    EXPECT_EQ(AudioHaptics::Instance(), nullptr);
}

TEST(AudioHapticLibrary, TheStandardLibraryHasOneSoundForEveryKey)
{
    const auto library = AudioHapticLibrary::Standard();
    std::map<AudioHapticKey, int> seen;
    for (const auto& entry : library.Entries()) {
        ++seen[entry.Key];
        EXPECT_FALSE(entry.AudioKey.empty()) << boost::describe::enum_to_string(entry.Key, "?");
        // The two sides must agree: an entry has no clip exactly when its frequency is Never.
        EXPECT_EQ(entry.HapticFrequency == HapticsFrequency::Never, entry.Clip.IsNothing())
            << boost::describe::enum_to_string(entry.Key, "?");
    }
    // Walks the described enumerators rather than a list kept by hand, so a new key without an
    // entry fails here. Indexing the map gives 0 for a key not seen.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<AudioHapticKey>>(
        [&](auto key) { EXPECT_EQ(seen[key.value], key.value == AudioHapticKey::None ? 0 : 1) << key.name; });
    // Heard when emotes come back on, and when they go off.
    EXPECT_EQ(library.GetEntryForKey(AudioHapticKey::EmotesDisabled).ValueUnsafe().AudioKey, "EmotesOn");
    EXPECT_EQ(library.GetEntryForKey(AudioHapticKey::EmotesEnabled).ValueUnsafe().AudioKey, "EmotesOff");
}

TEST_F(AudioHapticsTest, SoundHoldsWhileTheGameIsPaused)
{
    GamePauser::Pause();
    // EXPECT lets the test go on after a failure, so Resume still runs and the pause does not leak
    // into later tests.
    EXPECT_TRUE(Sound.Paused);
    GamePauser::Resume();
    EXPECT_FALSE(Sound.Paused);
}

} // namespace
} // namespace Kavelo
