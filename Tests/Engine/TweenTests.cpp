/*
 * Checks the easing curves, single property tweens and tween sequences by stepping a test loop
 * through chosen amounts of time. Tweens are made on a stage, the loop advances them, and the
 * tests then read node properties, captured values or a log filled by callbacks. Many cases run
 * one long frame, because delays, chained tweens and callbacks must land at their exact times even
 * when a frame steps over them. Others pause, kill or destroy the target and check that nothing
 * completes afterwards.
 */
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Tweens/PropertyTweens.h"
#include "Engine/Tweens/TweenSequence.h"
#include "EngineFakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

/// Restores the process-wide auto-play default that a test changes.
struct AutoPlayGuard {
    // Read when the guard is built, so the guard must be declared before the test sets a new
    // default. The destructor puts the value back even when the test returns early.
    bool Saved = TweenSequence::DefaultAutoPlay();
    ~AutoPlayGuard() { TweenSequence::SetDefaultAutoPlay(Saved); }
};

} // namespace

TEST(Ease, CurvesKeepTheirEndsAndShapes)
{
    // At one half, each Out curve is one minus its In curve: 0.125 and 0.875 for cubic, -0.0876975
    // and 1.0876975 for back. The InOut curves meet in the middle at 0.5.
    const struct {
        Ease Curve;
        float Half;
    } cases[] = {
        {Ease::Linear, 0.5f},
        {Ease::InSine, 0.29289322f},
        {Ease::OutSine, 0.70710678f},
        {Ease::InOutSine, 0.5f},
        {Ease::InCubic, 0.125f},
        {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},
        {Ease::InBack, -0.0876975f},
        {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},
    };
    for (const auto& c : cases) {
        // The ends are compared exactly, without a tolerance, so a finished tween lands on its
        // target value.
        EXPECT_EQ(Evaluate(c.Curve, 0), 0) << int(c.Curve);
        EXPECT_EQ(Evaluate(c.Curve, 1), 1) << int(c.Curve);
        EXPECT_NEAR(Evaluate(c.Curve, 0.5f), c.Half, 1e-5) << int(c.Curve);
    }
    EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0); // back overshoots at both ends
    EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1);
}

TEST(PropertyTween, MovesAfterItsDelayInGameTimeAndCompletesOnce)
{
    StageFixture fixture;
    Node& bone = fixture.Box(fixture.Root(), "Bone", {0, 0});
    int completed = 0;
    int started = 0;
    // The returned handle is not kept, and the tween still plays to its end.
    TweenPosition(bone, {400, 0}, 0.4)
        ->SetDelay(0.1)
        .SetEase(Ease::InOutSine)
        .OnStart([&] { ++started; })
        .OnComplete([&] { ++completed; });

    // Half of the 0.1 s delay: neither the move nor OnStart may have begun.
    fixture.Loop.RunFor(Seconds(0.05));
    EXPECT_EQ(bone.AnchoredPosition().x, 0);
    EXPECT_EQ(started, 0);
    fixture.Loop.Loop.SetTimeScale(0); // paused: the tween stands still
    fixture.Loop.RunFor(Seconds(1));
    EXPECT_EQ(started, 0);
    fixture.Loop.Loop.SetTimeScale(1);
    // 0.05 s of delay had passed before the pause, so 0.05 s of this goes to the rest of the delay
    // and 0.2 s to the move.
    fixture.Loop.RunFor(Seconds(0.25)); // 0.2 s into the move: half way
    // InOutSine is at its steepest here, about 1570 units a second, so the tolerance of 20 covers
    // roughly 13 ms of frame timing.
    EXPECT_NEAR(bone.AnchoredPosition().x, 200, 20);
    fixture.Loop.RunFor(Seconds(1));
    EXPECT_EQ(bone.AnchoredPosition(), (Vec2 {400, 0}));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
}

TEST(PropertyTween, EndsWithoutCompletingWhenItsNodeIsDestroyedOrItIsKilled)
{
    StageFixture fixture;
    Node& bone = fixture.Box(fixture.Root(), "Bone", {0, 0});
    auto& group = bone.AddComponent<CanvasGroup>();
    Node& other = fixture.Box(fixture.Root(), "Other", {0, 0});
    int completed = 0;
    auto move = TweenPosition(bone, {400, 0}, 0.5);
    move->OnComplete([&] { ++completed; });
    // This tween acts on a component and not on the node itself, but destroying the node must end
    // it as well.
    TweenAlpha(group, 0, 0.5)->OnComplete([&] { ++completed; });
    auto scale = TweenScale(other, {2, 2}, 0.5);
    scale->OnComplete([&] { ++completed; });

    fixture.Loop.RunFor(Seconds(0.1));
    bone.Destroy();
    KillTweens(other);
    // The tween is dead as soon as its node is destroyed, before another frame runs.
    EXPECT_FALSE(move->IsAlive());
    // Longer than the 0.5 s the tweens would need, so a survivor would have completed by now.
    fixture.Loop.RunFor(Seconds(1));
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(fixture.Stage.Tweens().PlayingCount(), 0u);
    // The scale stays where the kill left it and does not jump to the target.
    EXPECT_LT(other.Scale().x, 2);

    // Killed with complete, a tween jumps to its end first.
    TweenScale(other, {3, 3}, 0.5)->OnComplete([&] { ++completed; });
    // Completing on kill sets the end value and runs OnComplete inside the call; no frame is run
    // in between.
    KillTweens(other, true);
    EXPECT_EQ(other.Scale(), (Vec2 {3, 3}));
    EXPECT_EQ(completed, 1);
}

TEST(PropertyTween, AChainCarriesOverTheTimeLeftInTheFrame)
{
    StageFixture fixture;
    Node& bone = fixture.Box(fixture.Root(), "Bone", {0, 0});
    auto first = TweenPosition(bone, {100, 0}, 0.25);
    auto second = MakeValueTween<Vec2>([&] { return bone.AnchoredPosition(); },
        [&](const Vec2& v) { bone.SetAnchoredPosition(v); }, {100, 100}, 0.5);
    first->Then(second);
    // The first tween uses 0.25 s of the frame and hands the other 0.25 s to the second. That is
    // half of its 0.5 s, so y reaches 50 of 100.
    fixture.Loop.RunFrames(1, Seconds(0.5)); // the first ends a quarter second into the frame
    EXPECT_TRUE(first->IsComplete());
    EXPECT_NEAR(bone.AnchoredPosition().y, 50, 1e-3);
}

TEST(TweenSequence, AppendJoinInsertAndCallbacksKeepTheirTimes)
{
    StageFixture fixture;
    std::vector<std::string> log;
    float a = 0, b = 0;
    auto sequence = TweenSequence::Create(fixture.Stage.Tweens());
    auto tweenA = MakeValueTween<float>([&] { return a; }, [&](const float& v) { a = v; }, 1, 1.0);
    tweenA->OnComplete([&] { log.push_back("a"); });
    auto tweenB = MakeValueTween<float>([&] { return b; }, [&](const float& v) { b = v; }, 1, 0.5);
    tweenB->OnComplete([&] { log.push_back("b"); });
    // The timeline: a runs from 0 to 1 s, and b joins it at 0 and ends at 0.5 s. The callback at
    // 0.75 s does not move the end, so the interval runs from 1 to 1.5 s, where "end" follows.
    sequence->Append(tweenA)
        .Join(tweenB)
        .InsertCallback(0.75, [&] { log.push_back("0.75"); })
        .AppendInterval(0.5)
        .AppendCallback([&] { log.push_back("end"); });
    sequence->OnComplete([&] { log.push_back("complete"); });
    sequence->Play();

    fixture.Loop.RunFrames(1, Seconds(0.25));
    // A quarter second is a quarter of a's length but half of b's.
    EXPECT_NEAR(a, 0.25f, 1e-5);
    EXPECT_NEAR(b, 0.5f, 1e-5);
    // One long frame steps over everything: each callback runs once, in timeline order.
    fixture.Loop.RunFrames(1, Seconds(5));
    // Extra frames after the end would show a callback running a second time.
    fixture.Loop.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string> {"b", "0.75", "a", "end", "complete"}));
    EXPECT_DOUBLE_EQ(sequence->TotalDuration(), 1.5);
}

TEST(TweenSequence, PlaysByItselfOnlyWhenTheDefaultSaysSo)
{
    // Declared first, so the process-wide default is restored after everything else in the test is
    // gone.
    AutoPlayGuard guard;
    StageFixture fixture;
    float value = 0;
    auto make = [&] {
        auto sequence = TweenSequence::Create(fixture.Stage.Tweens());
        sequence->Append(
            MakeValueTween<float>([&] { return value; }, [&](const float& v) { value = v; }, 1, 0.1));
        return sequence;
    };

    TweenSequence::SetDefaultAutoPlay(true);
    auto automatic = make();
    fixture.Loop.RunFor(Seconds(0.2));
    EXPECT_TRUE(automatic->IsComplete());

    TweenSequence::SetDefaultAutoPlay(false);
    // The first sequence left the value at 1, so it is reset to show that the manual one does not
    // move it.
    value = 0;
    auto manual = make();
    fixture.Loop.RunFor(Seconds(0.2));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(manual->IsComplete());
    manual->Play();
    fixture.Loop.RunFor(Seconds(0.2));
    EXPECT_EQ(value, 1);

    // A property tween still starts by itself, and once in a sequence it plays only with it.
    Node& bone = fixture.Box(fixture.Root(), "Bone", {0, 0});
    // The default is still off here, so this sequence waits for Play and holds the scale tween
    // back with it.
    auto sequence = TweenSequence::Create(fixture.Stage.Tweens());
    TweenPosition(bone, {100, 0}, 0.1);
    sequence->Append(TweenScale(bone, {2, 2}, 0.1));
    fixture.Loop.RunFor(Seconds(0.2));
    EXPECT_EQ(bone.AnchoredPosition().x, 100);
    EXPECT_EQ(bone.Scale().x, 1);

    // Killing a sequence stops it where it is and completes nothing.
    int completed = 0;
    sequence->OnComplete([&] { ++completed; });
    sequence->Play();
    // Half of the 0.1 s tween, so the scale stands at 1.5 when it is killed.
    fixture.Loop.RunFrames(1, Seconds(0.05));
    sequence->Kill();
    fixture.Loop.RunFor(Seconds(0.2));
    EXPECT_NEAR(bone.Scale().x, 1.5f, 1e-4);
    EXPECT_EQ(completed, 0);
}

TEST(TweenSequence, WaitsForItsDelayAndEndsWithItsOwner)
{
    StageFixture fixture;
    Node& bone = fixture.Box(fixture.Root(), "Bone", {0, 0});
    std::vector<std::string> log;
    auto sequence = TweenSequence::Create(fixture.Stage.Tweens());
    sequence->Append(TweenPosition(bone, {100, 0}, 0.2));
    sequence->AppendCallback([&] { log.push_back("landed"); });
    // The sequence is bound to the life of the bone, and OnStart runs after the delay, not when
    // Play is called.
    sequence->SetDelay(0.3).LinkTo(bone.Life()).OnStart([&] { log.push_back("start"); });
    sequence->Play();

    fixture.Loop.RunFrames(1, Seconds(0.25));
    EXPECT_TRUE(log.empty());
    // 0.25 and 0.15 s make 0.4 s. Less the 0.3 s delay, 0.1 s of the 0.2 s move has passed, so x
    // is half of 100.
    fixture.Loop.RunFrames(1, Seconds(0.15)); // 0.1 s into the move
    EXPECT_EQ(log, (std::vector<std::string> {"start"}));
    EXPECT_NEAR(bone.AnchoredPosition().x, 50, 1e-3);

    bone.Destroy();
    // Enough time to reach "landed" had the sequence gone on after its bone was destroyed.
    fixture.Loop.RunFrames(1, Seconds(1));
    EXPECT_EQ(log, (std::vector<std::string> {"start"}));
    EXPECT_FALSE(sequence->IsPlaying());
}
