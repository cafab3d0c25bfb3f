/*
 * Tests how views report the end of an animation, when injected components initialise, what view
 * references give for absent nodes, and how the table follows the canvas size. The banner tests
 * run a small state machine on the stage's manual clock: the view flips a flag, the animator plays
 * the clip, and the finished event at the clip's end reaches the view's handler and then its
 * listeners. The screen-size test works on GameLayout's static state and the shared
 * NotificationCenter, so it clears the size first and its listener unregisters itself.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/EngineFakes.h"
#include "Tools/NotificationCenter/NotificationCenter.h"
#include "UI/Game/GameLayout.h"
#include "UI/Views/AnimatorView.h"
#include "UI/Views/DIComponent.h"
#include "UI/Views/GameViewRefs.h"
#include "UI/Views/GameViewSetup.h"
#include "ViewsTesting.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

using Test = AnimatorCondition::Test;

/// A banner's state machine: it slides in while "Show" is set and out when it is cleared. The show
/// clip reports its end only when asked to, as an editor could forget.
std::shared_ptr<AnimatorController> BannerController(bool showReportsItsEnd = true)
{
    auto slideIn = std::make_shared<AnimationClip>(AnimationClip {"SlideIn", 0.3, false,
        {{"", AnimatedProperty::Position, {{0, Vec2 {0, -200}}, {0.3, Vec2 {0, 0}}}}}, {}});
    // The event's time must match the clip's length of 0.3, or ReportsItsEnd does not count it.
    if (showReportsItsEnd)
        slideIn->Events.push_back({0.3, AnimatorView::FinishedEvent});
    auto slideOut = std::make_shared<AnimationClip>(AnimationClip {"SlideOut", 0.25, false,
        {{"", AnimatedProperty::Position, {{0, Vec2 {0, 0}}, {0.25, Vec2 {0, -200}}}}},
        {{0.25, AnimatorView::FinishedEvent}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{"Show", ParameterType::Bool}};
    // The order matters: AClipWithoutItsEndEventIsCaught picks the clips out as States[1] and
    // States[2]. Hidden has no clip.
    controller->States = {{"Hidden", nullptr}, {"Shown", slideIn}, {"Hiding", slideOut}};
    controller->Transitions = {
        {"Hidden", "Shown", {{"Show", Test::If}}, {}},
        {"Shown", "Hiding", {{"Show", Test::IfNot}}, 1.0},
        {"Hiding", "Hidden", {}, 1.0},
    };
    return controller;
}

// Show and Hide only set the controller's flag and return; the slide plays in later frames. The
// view keeps a reference to the caller's list, which must outlive any call the animation can still
// make.
class BannerView final : public AnimatorView {
public:
    explicit BannerView(std::vector<std::string>& calls) : _calls(calls) { }
    void Show() override { Animator()->SetBool(ShowKey(), true); }
    void Hide() override { Animator()->SetBool(ShowKey(), false); }

protected:
    void AnimationCompletionHandler() override { _calls.push_back("handler"); }

private:
    std::vector<std::string>& _calls;
};

// Members are initialised in the order of their declaration, so Calls and Banner must stay above
// the components built from them; both components exist by the time the constructor's body joins
// them. The member Animator hides the type of that name, hence the qualified Kavelo::Animator.
struct BannerFixture : StageFixture {
    explicit BannerFixture(bool showReportsItsEnd = true)
        : Animator(Banner.AddComponent<Kavelo::Animator>(BannerController(showReportsItsEnd)))
    {
        View.SetAnimator(Animator);
    }
    std::vector<std::string> Calls;
    Node& Banner = Box(Root(), "Banner", {600, 1400});
    Kavelo::Animator& Animator;
    BannerView& View = Banner.AddComponent<BannerView>(Calls);
};

class CountingView final : public DIComponent {
public:
    void SetDependencies(int& collaborator)
    {
        // Stored before OnDependenciesSet, which can run Init at once, so that Init would find the
        // collaborator in place.
        Collaborator = &collaborator;
        OnDependenciesSet();
    }
    int* Collaborator = nullptr;
    int Inits = 0;

protected:
    void Init() override { ++Inits; }
};

} // namespace

TEST(AnimatorView, ReportsTheEndOfEachShowAndHideOnceAfterItsOwnHandler)
{
    BannerFixture fixture;
    auto listener = fixture.View.AnimationCompleted.Subscribe([&] { fixture.Calls.push_back("listener"); });
    EXPECT_TRUE(PlaysToEndOnce(fixture.View, fixture.Loop, [&] { fixture.View.Show(); }));
    // Compared before Hide, as the list is never cleared and the next animation adds to it.
    EXPECT_EQ(fixture.Calls, (std::vector<std::string> {"handler", "listener"}));
    EXPECT_TRUE(PlaysToEndOnce(fixture.View, fixture.Loop, [&] { fixture.View.Hide(); }));
    // The slide-out's event comes at 0.25 s, at the end of Hiding; the further second that
    // PlaysToEndOnce runs leaves time for the move to Hidden.
    EXPECT_TRUE(fixture.Animator.IsInState("Hidden"));
}

TEST(AnimatorView, AListenerThatLeftBeforeTheEndIsNotCalled)
{
    BannerFixture fixture;
    int heard = 0;
    auto listener = fixture.View.AnimationCompleted.Subscribe([&] { ++heard; });
    fixture.View.Show();
    fixture.Loop.RunFrames(3);
    listener.Dispose();
    fixture.Loop.RunFor(1s);
    EXPECT_EQ(heard, 0);
    // The handler's entry proves that the slide reached its end, so the zero above is due to
    // Dispose and not to an unfinished clip.
    EXPECT_EQ(fixture.Calls, std::vector<std::string> {"handler"});
}

TEST(AnimatorView, AClipWithoutItsEndEventIsCaught)
{
    BannerFixture fixture(false);
    // Two seconds are far beyond the 0.3 s slide, so the limit ends the wait, with the banner
    // still in Shown because the flag is still set.
    const auto result = PlaysToEndOnce(
        fixture.View, fixture.Loop, [&] { fixture.View.Show(); }, 2s);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("'Shown' playing 'SlideIn'"), std::string::npos)
        << result.message();

    const auto controller = BannerController(false);
    EXPECT_FALSE(ReportsItsEnd(*controller->States[1].Clip));
    EXPECT_TRUE(ReportsItsEnd(*controller->States[2].Clip));
}

TEST(AnimatorView, AnAnimatorThatOutlivesItsViewCallsNothing)
{
    StageFixture stage;
    std::vector<std::string> calls;
    Node& banner = stage.Box(stage.Root(), "Banner", {600, 1400});
    auto& animator = banner.AddComponent<Animator>(BannerController());
    auto& view = banner.AddComponent<BannerView>(calls);
    view.SetAnimator(animator);
    view.Show();
    // Destroyed before a frame has run, so the finished event at 0.3 s finds no view to take it,
    // while the animator plays on into Shown.
    view.Destroy();
    stage.Loop.RunFor(1s);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(animator.IsInState("Shown"));
}

TEST(DIComponent, InitialisesOnceAtItsFirstInjection)
{
    StageFixture stage;
    int first = 1;
    int second = 2;

    auto& injectedEarly = stage.Root().CreateChild("Early").AddComponent<CountingView>();
    injectedEarly.SetDependencies(first);
    EXPECT_EQ(injectedEarly.Inits, 1); // before the stage has started it
    // Lets the stage start the component, which must not run Init a second time.
    stage.Loop.RunFrames(2);
    injectedEarly.SetDependencies(second);
    EXPECT_EQ(injectedEarly.Inits, 1);
    EXPECT_EQ(injectedEarly.Collaborator, &second); // the later collaborator is kept all the same

    auto& neverInjected = stage.Root().CreateChild("Never").AddComponent<CountingView>();
    stage.Loop.RunFrames(2);
    EXPECT_EQ(neverInjected.Inits, 0);
    EXPECT_FALSE(neverInjected.IsInited());

    neverInjected.SetDependencies(first); // injected after it started
    EXPECT_EQ(neverInjected.Inits, 1);
}

TEST(GameViewRefs, ReadsNullForAMissingOrDestroyedView)
{
    StageFixture stage;
    Node& marker = stage.Box(stage.Root(), "Selected", {120, -80});
    Node& parent = stage.Box(stage.Root(), "Bones", {0, 0});
    GameViewRefs refs;
    EXPECT_EQ(refs.DefaultBoneParent(), nullptr);
    EXPECT_EQ(refs.SelectedBoneyardBonePosition(), (Vec2 {0, 0}));

    // BoneViews is not named here, so it must still read null below.
    refs.Assign({.DefaultBoneParent = parent, .SelectedBoneyardBone = marker});
    EXPECT_EQ(refs.DefaultBoneParent(), &parent);
    EXPECT_EQ(refs.SelectedBoneyardBonePosition(), (Vec2 {120, -80}));
    EXPECT_EQ(refs.BoneViews(), nullptr);

    // Nothing is called on refs after this, so the getter itself has to notice that the node is
    // gone.
    parent.Destroy();
    EXPECT_EQ(refs.DefaultBoneParent(), nullptr);
}

namespace {

/// Counts the ScreenSizeChanged posts, with the table's width at each.
struct ScreenSizeListener {
    ScreenSizeListener()
    {
        NotificationCenter::Instance().AddListener(
            OnNotificationDelegate::Of<&ScreenSizeListener::OnNote>(this),
            NotificationType::ScreenSizeChanged);
    }
    ~ScreenSizeListener()
    {
        // The delegate holds this object's address, so it has to be removed, with the same method
        // and type as it was added, before the object goes.
        NotificationCenter::Instance().RemoveListener(
            OnNotificationDelegate::Of<&ScreenSizeListener::OnNote>(this),
            NotificationType::ScreenSizeChanged);
    }
    // Reads the width at the moment of the post, so the recorded values also show that the layout
    // was updated before listeners were told.
    void OnNote(const Notification&) { Widths.push_back(GameLayout::ScreenSize.x); }
    std::vector<float> Widths;
};

// The constructor's body runs after the members below it are built, so Dealer exists when Refs
// takes it. Listener is in place before a test adds GameViewSetup, so a post made on enabling
// would be counted.
struct ScreenWatchFixture : StageFixture {
    ScreenWatchFixture() { Refs.Assign({.DefaultBoneParent = Dealer}); }
    Node& Canvas = Box(Root(), "Canvas", {642, 1389}, {1284, 2778});
    Node& Dealer = Box(Canvas, "Dealer", {0, 0});
    GameViewRefs Refs;
    ScreenSizeListener Listener;
};

} // namespace

TEST(GameViewSetup, LaysOutAtOnceWhenEnabledAndPostsTheSizeOnceASecond)
{
    ScreenWatchFixture fixture;
    // Clears what an earlier test may have left, so that the next check passes only if adding the
    // component writes the size.
    GameLayout::ScreenSize = {};
    auto& setup = fixture.Canvas.AddComponent<GameViewSetup>(fixture.Refs, fixture.Canvas);
    EXPECT_EQ(GameLayout::ScreenSize, (Vec2 {1284, 2778})); // without waiting for the watch
    EXPECT_EQ(fixture.Dealer.LocalPosition(), (Vec2 {1284, 0}));
    EXPECT_TRUE(fixture.Listener.Widths.empty());

    fixture.Loop.RunFor(1.05s); // the first check has seen no size before
    EXPECT_EQ(fixture.Listener.Widths, std::vector<float> {1284});

    // Two changes within one second: one post, with the last size.
    fixture.Canvas.SetSizeDelta({1000, 2000});
    fixture.Loop.RunFor(0.3s);
    fixture.Canvas.SetSizeDelta({900, 2000});
    // Brings the clock to 2.05 s, just past the second check, which finds 900; the 1000 came and
    // went between checks.
    fixture.Loop.RunFor(0.7s);
    EXPECT_EQ(fixture.Listener.Widths, (std::vector<float> {1284, 900}));
    EXPECT_EQ(fixture.Dealer.LocalPosition(), (Vec2 {900, 0}));

    // Disabled, it stops watching; paused, its seconds stand still.
    setup.SetEnabled(false);
    fixture.Canvas.SetSizeDelta({800, 2000});
    fixture.Loop.RunFor(3s);
    EXPECT_EQ(fixture.Listener.Widths.size(), 2u);
    fixture.Loop.Loop.SetTimeScale(0);
    setup.SetEnabled(true);
    fixture.Loop.RunFor(3s);
    EXPECT_EQ(fixture.Listener.Widths.size(), 2u);
    fixture.Loop.Loop.SetTimeScale(1);
    // Once time runs again, a single post brings the 800 that was set while the watch was
    // disabled.
    fixture.Loop.RunFor(1.05s);
    EXPECT_EQ(fixture.Listener.Widths, (std::vector<float> {1284, 900, 800}));
}
