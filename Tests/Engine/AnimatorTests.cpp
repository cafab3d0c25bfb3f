/*
 * Plays a small banner controller on a test clock and compares states, animated values and fired
 * events with what the clip times predict. BannerController builds the clips and transitions,
 * AnimatorFixture puts them on a two-node tree and collects event names in Events, and the tests
 * set parameters and then run frames of chosen length. The expected numbers follow from the clip
 * lengths and key times, so a changed clip means new numbers in the tests.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "EngineFakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

using Test = AnimatorCondition::Test;

/// A banner that fades in over half a second when "Show" is set, reports its end, and fades out
/// when it is cleared; "Pulse" plays a looping throb from any state.
std::shared_ptr<AnimatorController> BannerController()
{
    auto fadeIn = std::make_shared<AnimationClip>(AnimationClip {"FadeIn", 0.5, false,
        {{"", AnimatedProperty::Alpha, {{0, 0.0f}, {0.5, 1.0f}}},
            {"Title", AnimatedProperty::Position, {{0, Vec2 {0, -100}}, {0.5, Vec2 {0, 0}}}}},
        {{0.25, "Halfway"}, {0.5, "AnimationCompleted"}}});
    auto fadeOut = std::make_shared<AnimationClip>(AnimationClip {"FadeOut", 0.5, false,
        {{"", AnimatedProperty::Alpha, {{0, 1.0f}, {0.5, 0.0f}}}}, {{0.5, "AnimationCompleted"}}});
    auto pulse = std::make_shared<AnimationClip>(AnimationClip {"Pulse", 0.2, true, {}, {{0.1, "Beat"}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {
        {"Show", ParameterType::Bool}, {"Pulse", ParameterType::Trigger}, {"Level", ParameterType::Int}};
    controller->States = {{"Hidden", nullptr}, {"Shown", fadeIn}, {"Hiding", fadeOut}, {"Pulsing", pulse}};
    // A start of "*" matches whatever state is current. All conditions in a list must hold, so
    // Hidden needs both Show and a Level above 1. The last value is counted in clip lengths, not
    // seconds: 1.0 on a 0.5 s clip lets go after 0.5 s. Hiding has no conditions, so time alone
    // takes it back to Hidden.
    controller->Transitions = {
        {"*", "Pulsing", {{"Pulse", Test::If}}, {}},
        {"Hidden", "Shown", {{"Show", Test::If}, {"Level", Test::Greater, 1}}, {}},
        {"Shown", "Hiding", {{"Show", Test::IfNot}}, 1.0},
        {"Hiding", "Hidden", {}, 1.0},
    };
    return controller;
}

// The nodes are declared before the components because members are built in that order. The group
// starts at alpha 0, so a higher alpha has to come from a clip.
struct AnimatorFixture : StageFixture {
    Node& Banner = Box(Root(), "Banner", {600, 1400});
    Node& Title = Box(Banner, "Title", {0, 0});
    CanvasGroup& Group = Banner.AddComponent<CanvasGroup>(0.0f);
    Kavelo::Animator& Animator = Banner.AddComponent<Kavelo::Animator>(BannerController());
    std::vector<std::string> Events;

    AnimatorFixture()
    {
        // Each handler keeps a pointer to a string literal, which stays valid, and a pointer to
        // the fixture, which therefore must not be moved.
        for (const char* name : {"Halfway", "AnimationCompleted", "Beat"})
            Animator.SetEventHandler(name, [this, name] { Events.push_back(name); });
    }
};

} // namespace

TEST(Animator, FollowsTransitionsAndPutsTheClipOnItsNodes)
{
    AnimatorFixture fixture;
    fixture.Animator.SetBool("Show", true);
    fixture.Loop.RunFrames(2);
    EXPECT_TRUE(fixture.Animator.IsInState("Hidden")); // the level is not above 1 yet
    fixture.Animator.SetInteger("Level", 2);
    // One frame takes the transition and also plays its 0.25 s: half of the 0.5 s clip gives alpha
    // 0.5 and a title height of -100 + 50 = -50.
    fixture.Loop.RunFrames(1, Seconds(0.25));
    EXPECT_TRUE(fixture.Animator.IsInState("Shown"));
    EXPECT_EQ(fixture.Animator.CurrentClip(), "FadeIn");
    EXPECT_NEAR(fixture.Group.Alpha(), 0.5f, 1e-5);
    EXPECT_NEAR(fixture.Title.AnchoredPosition().y, -50, 1e-4);

    // Clearing the flag waits for the end of the fade in; then the fade out runs to the hidden state.
    fixture.Animator.SetBool("Show", false);
    // The clip stands at 0.25 + 0.1 = 0.35 s, short of its 0.5 s, so the cleared flag has no
    // effect yet.
    fixture.Loop.RunFrames(1, Seconds(0.1));
    EXPECT_TRUE(fixture.Animator.IsInState("Shown"));
    // Now 0.35 + 0.15 reaches 0.5 s and the state changes. FadeOut begins at its first key, so
    // alpha reads 1.
    fixture.Loop.RunFrames(1, Seconds(0.15));
    EXPECT_TRUE(fixture.Animator.IsInState("Hiding"));
    EXPECT_EQ(fixture.Group.Alpha(), 1);
    fixture.Loop.RunFrames(1, Seconds(0.5));
    EXPECT_TRUE(fixture.Animator.IsInState("Hidden"));
    EXPECT_EQ(fixture.Group.Alpha(), 0);
    EXPECT_EQ(
        fixture.Events, (std::vector<std::string> {"Halfway", "AnimationCompleted", "AnimationCompleted"}));
}

TEST(Animator, AnEventFiresOnceEvenWhenOneLongFrameStepsOverIt)
{
    AnimatorFixture fixture;
    fixture.Animator.SetInteger("Level", 2);
    fixture.Animator.SetBool("Show", true);
    // Three seconds pass both event times of the 0.5 s clip in one step. Show stays set, so the
    // animator rests in Shown and the ten frames after it must add nothing.
    fixture.Loop.RunFrames(1, Seconds(3));
    fixture.Loop.RunFrames(10);
    EXPECT_EQ(fixture.Events, (std::vector<std::string> {"Halfway", "AnimationCompleted"}));
    EXPECT_EQ(fixture.Group.Alpha(), 1);

    // While the game is paused nothing moves and nothing fires.
    fixture.Events.clear();
    fixture.Loop.Loop.SetTimeScale(0);
    fixture.Animator.SetTrigger("Pulse");
    fixture.Loop.RunFor(Seconds(1));
    EXPECT_TRUE(fixture.Events.empty());
}

TEST(Animator, ATriggerIsUsedUpByItsTransitionAndALoopFiresEveryPass)
{
    AnimatorFixture fixture;
    fixture.Animator.SetTrigger("Pulse");
    fixture.Loop.RunFrames(1, Seconds(0.05));
    EXPECT_TRUE(fixture.Animator.IsInState("Pulsing"));
    // A trigger is read through GetBool like a flag; false here means that the transition consumed
    // it.
    EXPECT_FALSE(fixture.Animator.GetBool("Pulse"));
    // The loop runs from 0.05 s to 0.65 s. With a length of 0.2 s the next beat would come at 0.7
    // s.
    fixture.Loop.RunFrames(1, Seconds(0.6)); // passes 0.1, 0.3 and 0.5
    EXPECT_EQ(fixture.Events, (std::vector<std::string> {"Beat", "Beat", "Beat"}));

    // An unknown parameter is a warning, not a failure.
    fixture.Animator.SetBool("Missing", true);
    EXPECT_EQ(
        fixture.Loop.Console.Warnings, (std::vector<std::string> {"Parameter 'Missing' does not exist."}));
}

TEST(Animator, AHandlerMayDestroyTheView)
{
    AnimatorFixture fixture;
    // This replaces the recording handler for "Halfway". The 1 s frame also passes
    // "AnimationCompleted" at 0.5 s, whose handler still records, so an empty list shows that no
    // event is delivered after the banner is destroyed.
    fixture.Animator.SetEventHandler("Halfway", [&] { fixture.Banner.Destroy(); });
    fixture.Animator.SetInteger("Level", 2);
    fixture.Animator.SetBool("Show", true);
    fixture.Loop.RunFrames(1, Seconds(1));
    fixture.Loop.RunFrames(2);
    EXPECT_TRUE(fixture.Events.empty());
}
