/*
 * Checks the blitz turn clock with its two bars, and the intro that covers it, by running frames
 * on a test loop and reading back animator parameters, sound cues and label texts. StartTurn
 * pushes a match with a chosen deadline into the timer bloc, whose state reaches BlitzTimers and
 * from there the bars. The shown deadline lies five seconds before the server's, and most expected
 * numbers follow from that. Notifications hide the clock for the intro and bring it back. The
 * intro tests build on the same fixture, so a cancelled intro can be checked against a running
 * clock.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/EngineFakes.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Match/BlocFixtures.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/MatchBloc.h"
#include "Messaging/LocalUser.h"
#include "Messaging/Network/ServerTime.h"
#include "Services/Audio/AudioHaptics.h"
#include "Services/Avatars/IAvatarService.h"
#include "Services/Blitz/TurnTimerBloc.h"
#include "Tools/NotificationCenter/NotificationCenter.h"
#include "UI/Animations/BlitzIntroAnimation.h"
#include "UI/Animations/OverlayViews.h"
#include "UI/Blitz/BlitzIntroUI.h"
#include "UI/Blitz/BlitzTimerBar.h"
#include "UI/Blitz/BlitzTimers.h"
#include "UI/Views/GameViewRefs.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

using Test = AnimatorCondition::Test;
using Turn = MultiplayerMatch::WhoseTurn;

// The controller has the three parameters a bar writes but a single empty state and no
// transitions, so the tests read exactly what the bar set, with no clip in between.
std::shared_ptr<const AnimatorController> BarController()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{BlitzTimerBar::ShowKey, ParameterType::Bool},
        {BlitzTimerBar::WarningKey, ParameterType::Bool}, {BlitzTimerBar::FillKey, ParameterType::Float}};
    controller->States = {
        {"Idle", std::make_shared<AnimationClip>(AnimationClip {"Idle", 0, false, {}, {}})}};
    return controller;
}

// The order of the fields matters: the animator is added to Owner first, because the bar is
// constructed with it. The type is written with its namespace since the field of the same name
// hides it.
struct Bar {
    Node& Owner;
    Kavelo::Animator& Animator = Owner.AddComponent<Kavelo::Animator>(BarController());
    BlitzTimerBar& View = Owner.AddComponent<BlitzTimerBar>(Animator);

    bool Shown() const { return Animator.GetBool(BlitzTimerBar::ShowKey); }
    bool Flashing() const { return Animator.GetBool(BlitzTimerBar::WarningKey); }
    float Fill() const { return Animator.GetFloat(BlitzTimerBar::FillKey); }
};

/// Counts the cues of one kind since it was made.
struct Cues {
    // Declared before the subscription, whose callback appends to it through this. For the same
    // reason a Cues object has to stay where it was made.
    std::vector<AudioHapticKey> Heard;
    Subscription Listening =
        AudioHaptics::OnFire.Subscribe([this](AudioHapticKey key) { Heard.push_back(key); });

    int Count(AudioHapticKey key) const { return int(std::count(Heard.begin(), Heard.end(), key)); }
    int Countdown() const
    {
        return Count(AudioHapticKey::CountdownLow) + Count(AudioHapticKey::CountdownHigh);
    }
};

/// Both bars and the timers, following a real turn clock.
struct BlitzTimersTest : ::testing::Test, StageFixture {
    // The dependencies are injected before the first frame, so the timers already follow the clock
    // when a test body begins.
    BlitzTimersTest()
    {
        Timers.SetDependencies(Timer, Clock);
        Loop.RunFrames(1);
    }

    /// A running blitz turn that ends this long from now on the server's clock.
    void StartTurn(
        Seconds expiresIn, Turn turn = Turn::LocalPlayer, Seconds duration = 45s, bool stale = false)
    {
        // The deadline is counted from the server clock at the moment of the call, so frames run
        // earlier take nothing from the turn. The cast is needed because Seconds can hold
        // fractions such as 15.5.
        const auto expire = Clock.Time() + std::chrono::duration_cast<UtcTime::duration>(expiresIn);
        auto match = std::make_shared<const BlitzMatch>("b-1", Option<UtcTime>(At(1)), Option<UtcTime>(At(0)),
            3, MatchVariant::Draw, MatchWinScoreLevel::Blitz, OpponentType::Challenge,
            MultiplayerMatchStatus::Open, false, 0, "c", Nothing {}, PlayerCalled("me"),
            Option<PlayerRef>(PlayerCalled("bo")), turn, expire, duration);
        // The event goes straight to the timer bloc without passing through Matches. A stale turn
        // is the same match copied with its deadline marked as out of date.
        Timer.PushEvent(
            std::make_shared<TurnTimerBloc::UpdateTimer>(stale ? match->CopyWithStaleExpireTime() : match));
    }
    static void Post(NotificationType type) { NotificationCenter::Instance().PostNotification(type); }

    // Later members are built from earlier ones: Timer needs both blocs and Clock, and Timers
    // needs the views of the two bars. Moving a line up would use something not yet constructed.
    RemoteCapture Remote;
    ServerTime Clock {Loop.Loop};
    MatchBloc Matches;
    GameTurnBloc Turns;
    TurnTimerBloc Timer {Matches, Turns, Clock};
    Node& Holder = Root().CreateChild("Timers");
    Bar Player {Holder.CreateChild("Player")};
    Bar Opponent {Holder.CreateChild("Opponent")};
    BlitzTimers& Timers = Holder.AddComponent<BlitzTimers>(BlitzTimers::Parts {Player.View, Opponent.View});
};

TEST_F(BlitzTimersTest, TheActiveBarFillsUpToTheShownDeadlineFiveSecondsEarly)
{
    StartTurn(45s);
    EXPECT_TRUE(Player.Shown());
    EXPECT_FALSE(Opponent.Shown());
    // For example, 10 s into a turn of 45 s the shown time left is 45 - 10 - 5 = 30 s, and 0.99 -
    // 30 / 39 = 0.2208. At 0.5 s the formula gives 0.99 - 39.5 / 39, which is below zero and is
    // held at 0.
    EXPECT_EQ(Timers.TurnDuration(), 39s);

    // Shown remaining = server remaining - 5 s; fill = 0.99 - remaining / 39 s.
    const struct {
        Seconds Elapsed;
        float Fill;
        bool Warning;
    } cases[] = {
        {0.5s, 0.0f, false}, // 39.5 s left: below empty, held at empty
        {10s, 0.2208f, false}, // 30 s left
        {20.5s, 0.49f, false}, // 19.5 s left
        {29.5s, 0.7208f, false}, // 10.5 s left
        {30.1s, 0.7362f, true}, // 9.9 s left
        {40s, 0.99f, true}, // at the shown deadline
        {43s, 0.99f, true}, // past it, before the server's
    };
    Seconds elapsed {0};
    for (const auto& c : cases) {
        // Elapsed counts from the start of the turn, so the loop runs only the difference to the
        // previous case.
        Loop.RunFor(c.Elapsed - elapsed);
        elapsed = c.Elapsed;
        // A tolerance of 0.002 is about 0.08 s of a bar that takes 39 s, which leaves room for the
        // length of a frame.
        EXPECT_NEAR(Player.Fill(), c.Fill, 0.002) << c.Elapsed.count();
        EXPECT_EQ(Player.Flashing(), c.Warning) << c.Elapsed.count();
    }
    EXPECT_FALSE(Opponent.Shown());
}

TEST_F(BlitzTimersTest, TheCountdownTicksOnceASecondInTheLastTenSecondsOfTheLocalPlayersTurn)
{
    // Frames of a quarter second, which the clocks keep exactly.
    auto run = [this](Seconds duration) { Loop.RunFor(duration, 0.25s); };
    Cues cues;
    StartTurn(15.5s); // 10.5 s to the shown deadline
    run(0.25s); // 10.25 s left
    EXPECT_EQ(cues.Countdown(), 0);
    EXPECT_FALSE(Player.Flashing());
    // Ticks and warning differ at the boundary: exactly 10 s left already ticks, while the bar
    // flashes only below 10 s.
    run(0.25s); // 10 s left: the first tick, before the bar warns
    EXPECT_EQ(cues.Count(AudioHapticKey::CountdownLow), 1);
    EXPECT_FALSE(Player.Flashing());
    run(0.25s); // 9.75 s left
    EXPECT_TRUE(Player.Flashing());
    run(0.5s);
    EXPECT_EQ(cues.Countdown(), 1) << "at most one tick a second";
    // This makes 9 s left, a whole second after the first tick.
    run(0.25s);
    EXPECT_EQ(cues.Count(AudioHapticKey::CountdownLow), 2);

    // The low ticks fell at 10, 9, 8, 7 and 6 s, which makes 5. From 5 s on the high cue takes
    // over, and its ticks at 5, 4, 3, 2, 1 and 0 s give the 6 expected at the shown deadline.
    run(4s); // 5 s left: the first urgent tick
    EXPECT_EQ(cues.Count(AudioHapticKey::CountdownLow), 5);
    EXPECT_EQ(cues.Count(AudioHapticKey::CountdownHigh), 1);
    run(5s); // the shown deadline
    EXPECT_EQ(cues.Count(AudioHapticKey::CountdownHigh), 6);

    // The server's deadline and its grace pass: the expired clock keeps ticking, urgently.
    run(10s);
    EXPECT_TRUE(Timers.IsTimerExpired());
    EXPECT_EQ(cues.Count(AudioHapticKey::CountdownLow), 5);
    EXPECT_EQ(cues.Count(AudioHapticKey::CountdownHigh), 16);
}

TEST_F(BlitzTimersTest, OnTheOpponentsTurnTheirBarFillsAndFlashesWithoutASound)
{
    Cues cues;
    StartTurn(12s, Turn::Opponent);
    EXPECT_TRUE(Opponent.Shown());
    EXPECT_FALSE(Player.Shown());
    // The turn has 12 - 5 = 7 s to the shown deadline, so 3 s are left here and the fill is 0.99 -
    // 3 / 39, about 0.91. On the player's own turn the countdown would be sounding by now.
    Loop.RunFor(4s);
    EXPECT_TRUE(Opponent.Flashing());
    EXPECT_GT(Opponent.Fill(), 0.8f);
    EXPECT_EQ(Player.Fill(), 0.0f);
    EXPECT_EQ(cues.Countdown(), 0);
}

TEST_F(BlitzTimersTest, AStaleDeadlineShowsAFullCalmBarAndKeepsThePreviousDeadline)
{
    StartTurn(30s, Turn::LocalPlayer);
    const UtcTime deadline = Timers.ExpireTime();
    // Leaves 30 - 5 - 22 = 3 s, so the player's bar is flashing when the stale turn arrives and
    // the calm state below cannot be a leftover of a quiet clock.
    Loop.RunFor(22s);
    ASSERT_TRUE(Player.Flashing());

    StartTurn(45s, Turn::Opponent, 45s, true);
    EXPECT_TRUE(Timers.HasStaleExpireTime());
    EXPECT_EQ(Timers.ExpireTime(), deadline);
    EXPECT_TRUE(Opponent.Shown());
    EXPECT_FALSE(Player.Shown());
    // The bars change over as soon as the event arrives, but the fill is checked after a frame.
    // The value of 1.0 sets a stale turn apart, because a running one stops at 0.99.
    Loop.RunFrames(1);
    EXPECT_EQ(Opponent.Fill(), 1.0f);
    EXPECT_FALSE(Opponent.Flashing());
}

TEST_F(BlitzTimersTest, OnlyATurnLongerThanFiveSecondsChangesHowLongTheBarTakes)
{
    const struct {
        Seconds Given;
        Seconds Held;
    } cases[] = {{4s, 45s}, {5s, 45s}, {45s, 39s}, {30s, 24s}}; // a fresh clock holds 45 s
    for (const auto& c : cases) {
        // Each case gets its own timers, because a short turn leaves the held duration as it was:
        // after the 45 s case, a reused object would hold 39 s and not 45 s. A longer turn is held
        // as its length less 6 s, so 30 s becomes 24 s.
        BlitzTimers& timers = Root().CreateChild("Other").AddComponent<BlitzTimers>(
            BlitzTimers::Parts {Player.View, Opponent.View});
        timers.UpdateTimer(true, false, At(100), c.Given);
        EXPECT_EQ(timers.TurnDuration(), c.Held) << c.Given.count();
        // The five seconds come off the deadline whatever the length of the turn, even when the
        // duration itself is ignored.
        EXPECT_EQ(timers.ExpireTime(), At(95));
        timers.Owner().Destroy();
    }
}

TEST_F(BlitzTimersTest, TheBarsStandAsideWhileTheIntroShowsAndComeBackWhenItIsOver)
{
    Cues cues;
    // The shown deadline is 4 s away, so the clock is in its ticking phase from the start. The two
    // rounds take 2 × (2 + 1.1) = 6.2 s, which passes the shown deadline but not the server's at 9
    // s.
    StartTurn(9s);
    ASSERT_TRUE(Player.Shown());

    // Each way of ending the intro brings the clock back: its end, and a cleared game.
    for (NotificationType ending : {NotificationType::BlitzIntroComplete, NotificationType::ClearGame}) {
        Post(NotificationType::BlitzIntroShouldShow);
        EXPECT_FALSE(Player.Shown());
        EXPECT_FALSE(Opponent.Shown());
        const int ticks = cues.Countdown();
        Loop.RunFor(2s);
        EXPECT_EQ(cues.Countdown(), ticks) << "a hidden clock is silent";

        Post(ending);
        EXPECT_TRUE(Player.Shown());
        // Ticks come a second apart, so 1.1 s must contain at least one if the clock is running
        // again.
        Loop.RunFor(1.1s);
        EXPECT_GT(cues.Countdown(), ticks);
    }
}

TEST_F(BlitzTimersTest, ATimerThatStopsHidesBothBarsAndAnExpiredOneKeepsThem)
{
    StartTurn(10s);
    Loop.RunFor(3s);
    const float fill = Player.Fill();
    // The states are passed in directly, so the test does not depend on when the bloc would
    // produce them. At this point 2 s are still left, and an unfrozen bar would go on filling.
    Timers.OnTurnTimerStateChanges(std::make_shared<TurnTimerBloc::TimerExpired>());
    Loop.RunFor(1s);
    EXPECT_TRUE(Player.Shown());
    EXPECT_EQ(Player.Fill(), fill) << "an expired clock stops where it was";

    Timers.OnTurnTimerStateChanges(std::make_shared<TurnTimerBloc::TimerInactive>());
    EXPECT_FALSE(Player.Shown());
    EXPECT_FALSE(Opponent.Shown());
    EXPECT_FALSE(Timers.IsTimerVisible());
}

TEST_F(BlitzTimersTest, DestroyedTheTimersStopListening)
{
    auto& center = NotificationCenter::Instance();
    const size_t listeners = center.ListenerCount(NotificationType::BlitzIntroShouldShow);
    Timers.SetDependencies(Timer, Clock); // a second injection does not listen twice
    EXPECT_EQ(center.ListenerCount(NotificationType::BlitzIntroShouldShow), listeners);
    Holder.Destroy();
    Loop.RunFrames(1);
    // Others may listen for the start of an intro, so the count is compared with the earlier one.
    // For the other two notifications the timers were the only listeners, hence zero.
    EXPECT_EQ(center.ListenerCount(NotificationType::BlitzIntroShouldShow), listeners - 1);
    EXPECT_EQ(center.ListenerCount(NotificationType::BlitzIntroComplete), 0u);
    EXPECT_EQ(center.ListenerCount(NotificationType::ClearGame), 0u);
    // Nothing is expected after this post: it would run a callback of the destroyed timers if one
    // were still registered.
    Post(NotificationType::BlitzIntroComplete);
}

// ---- Intro ----

class FakeAvatars final : public IAvatarService {
public:
    // The player's picture is delivered without suspending, the opponent's a frame later, so the
    // intro is tested with pictures that arrive at different times. The three sprites have
    // different names, which lets a test tell from Asset() which one is shown.
    SpriteRef PlaceholderSprite() const override { return Placeholder; }
    Task<> CachePlayerSprite() override { co_return; }
    Task<SpriteRef> FetchPlayerSprite() override { co_return Player; }
    Task<> CacheOpponentSprite(MatchOption) override { co_return; }
    Task<SpriteRef> FetchOpponentSprite(MatchOption) override
    {
        co_await NextFrame();
        co_return Opponent;
    }

    SpriteRef Placeholder = std::make_shared<const Sprite>(Sprite {"AvatarPlaceholder", 256, 256});
    SpriteRef Player = std::make_shared<const Sprite>(Sprite {"Me", 256, 256});
    SpriteRef Opponent = std::make_shared<const Sprite>(Sprite {"Bo", 256, 256});
};

/// An intro of one second that rings every cue and reports its end.
std::shared_ptr<const AnimatorController> IntroController()
{
    using I = BlitzIntroUI;
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{I::ShowKey, ParameterType::Trigger}, {I::HideKey, ParameterType::Trigger}};
    // The events are placed at distinct times within the clip, so the order in which cues are
    // heard is fixed. The one at 1.0 s reports the end of the clip.
    auto intro = std::make_shared<AnimationClip>(AnimationClip {"Intro", 1.0, false, {},
        {{0.1, I::SwishLowEvent}, {0.2, I::Chime1Event}, {0.3, I::Chime2Event}, {0.4, I::Chime3Event},
            {0.5, I::SwishHighEvent}, {1.0, I::FinishedEvent}}});
    controller->States = {{"Idle", std::make_shared<AnimationClip>(AnimationClip {"Idle", 0, false, {}, {}})},
        {"Intro", intro}};
    // Idle leaves for Intro on the show trigger. There are two ways back: the hide trigger at
    // once, or without a condition when the clip has run through.
    controller->Transitions = {{"Idle", "Intro", {{I::ShowKey, Test::If}}, std::nullopt},
        {"Intro", "Idle", {{I::HideKey, Test::If}}, std::nullopt}, {"Intro", "Idle", {}, 1.0}};
    return controller;
}

struct IntroFixture : BlitzTimersTest {
    IntroFixture()
    {
        // The match is loaded before the intro receives its sources, so Current has both players
        // to offer when Show is called.
        Matches.PushEvent(
            std::make_shared<MatchBloc::LoadNewMatch>(Blitz("b-1", MultiplayerMatchStatus::Open)));
        Intro.SetDependencies(Current, Avatars);
    }

    LocalUser User {std::make_shared<const Kavelo::User>(LocalUuid, "me")};
    CurrentMatch Current {User, Matches};
    FakeAvatars Avatars;
    Node& View = Root().CreateChild("Intro");
    Animator& IntroAnimator = View.AddComponent<Animator>(IntroController());
    Label& PlayerName = View.CreateChild("PlayerName").AddComponent<Label>();
    // The player's name is written to two labels through one MultipleText, and the tests check
    // that both receive it.
    Label& PlayerShadow = View.CreateChild("PlayerShadow").AddComponent<Label>();
    Label& OpponentName = View.CreateChild("OpponentName").AddComponent<Label>();
    Image& PlayerAvatar = View.CreateChild("PlayerAvatar").AddComponent<Image>("AvatarPlaceholder");
    Image& OpponentAvatar = View.CreateChild("OpponentAvatar").AddComponent<Image>("AvatarPlaceholder");
    BlitzIntroUI& Intro = View.AddComponent<BlitzIntroUI>(
        BlitzIntroUI::Parts {IntroAnimator, MultipleText({PlayerName, PlayerShadow}),
            MultipleText({OpponentName}), PlayerAvatar, OpponentAvatar});
};

TEST_F(IntroFixture, AnIntroPlaysOnceWithBothPlayersAndRingsItsCues)
{
    Cues cues;
    int ended = 0;
    // The subscription is kept in a variable so that it lasts until the end of the test.
    auto listening = Intro.ShowCompleted().Subscribe([&] { ++ended; });

    EXPECT_TRUE(Intro.Show());
    EXPECT_TRUE(Intro.IsPlaying());
    // Two frames cover the one that the opponent's picture takes, but not the wait before the
    // clip.
    Loop.RunFrames(2);
    EXPECT_EQ(PlayerName.Text(), "me");
    EXPECT_EQ(PlayerShadow.Text(), "me");
    EXPECT_EQ(OpponentName.Text(), "bo");
    EXPECT_EQ(PlayerAvatar.Asset(), "Me");
    EXPECT_EQ(OpponentAvatar.Asset(), "Bo");
    EXPECT_TRUE(IntroAnimator.IsInState("Idle")) << "the clip waits a moment for the pictures";

    Loop.RunFor(0.25s);
    EXPECT_TRUE(IntroAnimator.IsInState("Intro"));
    EXPECT_FALSE(Intro.Show()) << "a second intro while one plays";
    Loop.RunFor(1.5s);
    EXPECT_EQ(ended, 1);
    // The whole list is compared, so an extra, missing or misplaced cue fails the test.
    EXPECT_EQ(cues.Heard,
        (std::vector<AudioHapticKey> {AudioHapticKey::SwishLow, AudioHapticKey::Chime1,
            AudioHapticKey::Chime2, AudioHapticKey::Chime3, AudioHapticKey::SwishHigh}));
    EXPECT_FALSE(Intro.Show()) << "still playing until 3.2 s have passed";

    // About 1.75 s had passed before this run. With 1.5 s more the total is about 3.25 s, just
    // beyond the 3.2 s an intro lasts.
    Loop.RunFor(1.5s);
    EXPECT_FALSE(Intro.IsPlaying());
    EXPECT_TRUE(Intro.Show());
}

TEST_F(IntroFixture, AHideInTheFirstMomentKeepsTheClipFromStarting)
{
    ASSERT_TRUE(Intro.Show());
    // Still inside the wait for the pictures: the clip has not been triggered yet.
    Loop.RunFor(0.1s);
    Intro.Hide();
    EXPECT_FALSE(Intro.IsPlaying());
    EXPECT_EQ(PlayerName.Text(), "");
    EXPECT_EQ(OpponentName.Text(), "");
    EXPECT_EQ(PlayerAvatar.Asset(), "AvatarPlaceholder");
    EXPECT_EQ(OpponentAvatar.Asset(), "AvatarPlaceholder");
    Loop.RunFor(1s);
    EXPECT_TRUE(IntroAnimator.IsInState("Idle"));
    // A trigger left set would start the clip later on, without a new Show.
    EXPECT_FALSE(IntroAnimator.GetBool(BlitzIntroUI::ShowKey));

    // A new intro after the hidden one plays its whole time, however the first one's wait would end.
    ASSERT_TRUE(Intro.Show());
    // By now 0.1 + 1 + 2.5 = 3.6 s have passed since the first Show, so its 3.2 s are over and
    // must not end the second intro. The last second brings the second intro to 3.5 s, past its
    // own end.
    Loop.RunFor(2.5s);
    EXPECT_TRUE(Intro.IsPlaying());
    Loop.RunFor(1s);
    EXPECT_FALSE(Intro.IsPlaying());
}

/// The mended fault: an intro cut short by the queue must not leave the clock hidden for the game.
TEST_F(IntroFixture, ACancelledIntroGivesTheClockBack)
{
    GameViewRefs refs;
    // The intro is the only overlay given. The animation receives nothing but refs, so it finds
    // the intro through them.
    TableOverlays overlays(refs, TableOverlays::Parts {{}, {}, {}, {}, {}, Intro, {}});
    Cues cues;
    StartTurn(9s);

    Post(NotificationType::BlitzIntroShouldShow);
    BlitzIntroAnimation animation;
    int completions = 0;
    animation.Start(refs, [&](GameAnimation&) { ++completions; });
    Loop.RunFor(0.5s);
    ASSERT_TRUE(IntroAnimator.IsInState("Intro"));
    ASSERT_FALSE(Player.Shown());

    // The test posts no ending notification itself, and no frame runs before the checks, so Cancel
    // alone has to stop the intro and show the clock again.
    animation.Cancel();
    EXPECT_FALSE(Intro.IsPlaying());
    EXPECT_TRUE(Player.Shown());
    const int ticks = cues.Countdown();
    // The shown time left goes from 3.5 s to 1.5 s during this run, so a visible clock has to tick
    // at least once.
    Loop.RunFor(2s);
    EXPECT_EQ(completions, 0);
    EXPECT_GE(cues.Countdown(), ticks + 1);
}

} // namespace
