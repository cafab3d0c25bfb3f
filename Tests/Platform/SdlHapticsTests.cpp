/*
 * Checks which pulses reach the output of SdlHaptics, when they come and how strong they are.
 * Recorder takes the place of the device: its callback notes each pulse with the real time of its
 * own test loop, and a test moves that loop on with RunFor so that later pulses fall due. The last
 * test takes the machine's own device instead, and skips itself where there is one.
 */
#include "Platform/Audio/SdlHaptics.h"
#include "Support/Fakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

struct Buzz {
    double At;
    float Strength;
    int Milliseconds;
};

struct Recorder {
    TestLoop Test;
    std::vector<Buzz> Buzzes;
    SdlHaptics::Rumble Output()
    {
        // The callback keeps a pointer to this recorder, so the recorder must outlive the haptics
        // and stay where it is.
        return [this](float strength, int milliseconds) {
            Buzzes.push_back({Test.Loop.RealTime().count(), strength, milliseconds});
        };
    }
};

} // namespace

TEST(SdlHaptics, PlaysAClipsPulsesAtTheirTimesScaledByTheLevel)
{
    Recorder recorder;
    SdlHaptics haptics(recorder.Output());
    haptics.SetLevel(0.5f);
    haptics.PlayClip({{0, 1.0f, 30}, {0.1, 0.6f, 20}});

    ASSERT_EQ(recorder.Buzzes.size(), 1u);
    EXPECT_FLOAT_EQ(recorder.Buzzes[0].Strength, 0.5f);
    EXPECT_EQ(recorder.Buzzes[0].Milliseconds, 30);

    recorder.Test.RunFor(Seconds(0.05));
    EXPECT_EQ(recorder.Buzzes.size(), 1u);
    // The total is now 0.15 s, past the second pulse at 0.1 s, whose strength is 0.6 * 0.5 = 0.3.
    recorder.Test.RunFor(Seconds(0.1));
    ASSERT_EQ(recorder.Buzzes.size(), 2u);
    EXPECT_FLOAT_EQ(recorder.Buzzes[1].Strength, 0.3f);
    // Six frames of 1/60 s make 0.1 s but for the last bit of their floating-point sum.
    EXPECT_GE(recorder.Buzzes[1].At, 0.1 - 1e-6);
}

TEST(SdlHaptics, LevelIsKeptBetweenZeroAndOneAndZeroIsStill)
{
    Recorder recorder;
    SdlHaptics haptics(recorder.Output());
    haptics.SetLevel(3);
    EXPECT_EQ(haptics.Level(), 1.0f);
    haptics.SetLevel(0);
    // At level zero a pulse is left out altogether, not sent with strength 0.
    haptics.PlayPreset(HapticPreset::HeavyImpact);
    EXPECT_TRUE(recorder.Buzzes.empty());
}

TEST(SdlHaptics, AnEmptyClipPlaysTheFallbackPreset)
{
    Recorder recorder;
    SdlHaptics haptics(recorder.Output());
    haptics.SetFallbackPreset(HapticPreset::Rigid);
    haptics.PlayClip({});
    ASSERT_EQ(recorder.Buzzes.size(), PresetClip(HapticPreset::Rigid).size());
    EXPECT_FLOAT_EQ(recorder.Buzzes[0].Strength, PresetClip(HapticPreset::Rigid)[0].Strength);
}

TEST(SdlHaptics, PulsesStillToComeEndWithTheHaptics)
{
    Recorder recorder;
    {
        SdlHaptics haptics(recorder.Output());
        haptics.PlayPreset(HapticPreset::Failure); // three pulses over 0.2 s
        EXPECT_EQ(recorder.Buzzes.size(), 1u);
    }
    // Half a second covers the whole preset, so a pulse that outlived the haptics would raise the
    // count.
    recorder.Test.RunFor(Seconds(0.5));
    EXPECT_EQ(recorder.Buzzes.size(), 1u);
}

TEST(SdlHaptics, AMachineWithoutADevicePlaysNothing)
{
    TestLoop test;
    SdlHaptics haptics;
    if (haptics.HasDevice())
        GTEST_SKIP() << "this machine has a haptic device";
    EXPECT_NO_THROW(haptics.PlayPreset(HapticPreset::Success));
    test.RunFor(Seconds(0.5));
}
