#include "Platform/Screen/FramePacer.h"

#include <gtest/gtest.h>

using namespace Kavelo;

namespace {

constexpr double Frame60 = 1.0 / 60;

} // namespace

TEST(FramePacer, WithoutVSyncSleepsUntilTheNextFrameIsDue)
{
    FramePacer pacer(60, 60, false);
    EXPECT_NEAR(pacer.AfterPresent(Seconds(10)).count(), Frame60, 1e-9);
    // A frame whose work took 5 ms sleeps for the rest of its 16.7 ms.
    EXPECT_NEAR(pacer.AfterPresent(Seconds(10 + Frame60 + 0.005)).count(), Frame60 - 0.005, 1e-9);
    // Deadlines follow each other, so that short sleeps do not add up to a slower rate.
    EXPECT_NEAR(pacer.AfterPresent(Seconds(10 + 2 * Frame60 + 0.001)).count(), Frame60 - 0.001, 1e-9);
}

TEST(FramePacer, ALateFrameStartsTheCountAgain)
{
    FramePacer pacer(60, 0, false);
    pacer.AfterPresent(Seconds(0));
    EXPECT_EQ(pacer.AfterPresent(Seconds(0.5)).count(), 0);
    // The next frame is a whole frame after the late one, not a burst to catch up.
    EXPECT_NEAR(pacer.AfterPresent(Seconds(0.5 + 0.002)).count(), Frame60 - 0.002, 1e-9);
}

TEST(FramePacer, LeavesPacingToVSyncOnlyWhileItHolds)
{
    FramePacer pacer(60, 60, true);
    double now = 0;
    for (int i = 0; i < 40; ++i, now += Frame60)
        EXPECT_EQ(pacer.AfterPresent(Seconds(now)).count(), 0) << i;
    EXPECT_TRUE(pacer.VSyncHolds());

    // A driver that ignores vsync returns at once; the pacer notices and sleeps instead.
    FramePacer ignored(60, 60, true);
    now = 0;
    for (int i = 0; i < 40; ++i, now += 0.001)
        ignored.AfterPresent(Seconds(now));
    EXPECT_FALSE(ignored.VSyncHolds());
    EXPECT_GT(ignored.AfterPresent(Seconds(now)).count(), 0.01);
}

TEST(FramePacer, ASlowerTargetSleepsEvenWithVSync)
{
    FramePacer pacer(60, 60, true);
    pacer.AfterPresent(Seconds(0));
    pacer.SetTargetFrameRate(10);
    EXPECT_NEAR(pacer.AfterPresent(Seconds(1)).count(), 0.1, 1e-9);
    EXPECT_NEAR(pacer.AfterPresent(Seconds(1.1 + 0.02)).count(), 0.08, 1e-9);
    pacer.SetTargetFrameRate(60);
    EXPECT_EQ(pacer.AfterPresent(Seconds(1.3)).count(), 0);
    pacer.SetTargetFrameRate(0); // unlimited
    EXPECT_EQ(pacer.AfterPresent(Seconds(1.31)).count(), 0);
}

TEST(FramePacer, AStillScreenSleepsThoughVSyncWouldPace)
{
    FramePacer pacer(60, 60, true);
    pacer.AfterPresent(Seconds(0));
    // Nothing was presented, so nothing waited for the display.
    EXPECT_NEAR(pacer.AfterIdleFrame(Seconds(0.001)).count(), Frame60 - 0.001, 1e-9);
    EXPECT_NEAR(pacer.AfterIdleFrame(Seconds(Frame60 + 0.001)).count(), Frame60 - 0.001, 1e-9);
}

TEST(FramePacer, StillFramesFollowTheirOwnRateAndNeverHoldBackADrawnOne)
{
    FramePacer pacer(60, 60, false);
    pacer.SetStillFrameRate(1);
    pacer.AfterPresent(Seconds(0));
    // Nothing to draw: the next frame comes a second later.
    EXPECT_NEAR(pacer.AfterIdleFrame(Seconds(Frame60)).count(), 1.0, 1e-9);
    // Woken early by input, the frame that draws is paced at the target rate from then on.
    pacer.Restart();
    EXPECT_NEAR(pacer.AfterPresent(Seconds(0.3)).count(), Frame60, 1e-9);
    EXPECT_NEAR(pacer.AfterPresent(Seconds(0.3 + Frame60)).count(), Frame60, 1e-9);
    // Without a rate of their own, still frames keep to the target.
    pacer.SetStillFrameRate(0);
    EXPECT_NEAR(pacer.AfterIdleFrame(Seconds(0.3 + 2 * Frame60)).count(), Frame60, 1e-9);
}
