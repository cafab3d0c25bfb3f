/*
 * Plays the scoring, round-end and heads-up animations against a laid-out table whose overlays are
 * fakes. A test builds an animation from a snapshot and starts it through the fixture, which
 * counts its completion, while the fakes record what they were told and keep the events and
 * callbacks they were given. The test then plays the overlay's part by raising those, and moves
 * the table's loop on to let bones fly. Many checks come in pairs around a moment, one shortly
 * before it and one shortly after, so a change to a duration or delay shows up here. Cancelled
 * animations are then given time and late callbacks, to show that they stay silent.
 */
#include "Engine/Graphics/Panel.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ScrollView.h"
#include "Services/Audio/AudioHaptics.h"
#include "Support/Fakes.h"
#include "TableFixture.h"
#include "Tools/NotificationCenter/NotificationCenter.h"
#include "UI/Animations/BlitzIntroAnimation.h"
#include "UI/Animations/DominoAnimation.h"
#include "UI/Animations/HandToRevealAnimation.h"
#include "UI/Animations/JuiceboxAnimation.h"
#include "UI/Animations/LayoutGameAnimation.h"
#include "UI/Animations/LockedRoundAnimation.h"
#include "UI/Animations/OverlayViews.h"
#include "UI/Animations/PlayerScoredAnimation.h"
#include "UI/Animations/ResetHUDAnimation.h"
#include "UI/Animations/ShowBonesOnBoardAnimation.h"
#include "UI/Animations/ShowGameOverAnimation.h"
#include "UI/Animations/ShowHUDAnimation.h"
#include "UI/Animations/ShowQuitOrExpiredAnimation.h"
#include "UI/Game/BoardView.h"
#include "UI/Game/PlayersHand.h"
#include "UI/Game/Zoomable.h"
#include "UI/Views/GameViewRefs.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

/// What every fake overlay shares: a life that the overlay directory watches.
struct FakeView {
    // Lives and dies with the fake, so whoever holds Life() can tell when the view has gone.
    LifeToken Token;
    const LifeToken& Life() const { return Token; }
};

/// A modal whose show clip ends only when the test says so.
template <typename I>
struct FakeModal : I, FakeView {
    int Shows = 0;
    int Hides = 0;
    Event<> Ended;
    void Show() override { ++Shows; }
    void Hide() override { ++Hides; }
    // Neither Show nor Hide raises this event, so an animation that waits for it stays open until
    // the test raises it. The real clip also ends after hiding, which tests imitate with a second
    // raise.
    Event<>& ShowCompleted() override { return Ended; }
};

struct FakeBanner : FakeModal<IBannerModal> {
    // A start value that no animation sets, so that an empty text written by an animation can be
    // told from no text written.
    std::string Text = "(none)";
    void UpdateText(const std::string& text) override { Text = text; }
};

struct FakeWhoScored : FakeModal<IWhoScoredModal> {
    std::string Name;
    void SetWhoScoredName(const std::string& name) override { Name = name; }
};

struct FakeScores : IScoreDisplay, FakeView {
    std::vector<PlayerUIData> Layouts;
    // Keeps the callbacks along with the numbers, so a test can call them one at a time and cancel
    // in between.
    std::vector<PlayerScoringUIData> Scorings;
    int Cancels = 0;
    void LayoutForGame(const PlayerUIData& data) override { Layouts.push_back(data); }
    void ShowScoringAnimation(PlayerScoringUIData data) override { Scorings.push_back(std::move(data)); }
    void CancelScoringAnimation() override { ++Cancels; }
    /// Plays the last scoring to its end as the display does: half-way, then the end.
    void Finish()
    {
        // A copy, because a callback that asks for another scoring would grow the vector and could
        // move the entry away while it is in use.
        auto scoring = Scorings.back();
        // Either callback may be absent, and calling an empty std::function throws.
        if (scoring.scoringAnimationCompletedHalfWay)
            scoring.scoringAnimationCompletedHalfWay();
        if (scoring.scoringAnimationCompleted)
            scoring.scoringAnimationCompleted();
    }
};

struct FakeStats : IGameStatsDisplay, FakeView {
    // The counts begin at -1 so that a 0 written by an animation differs from a count left alone.
    int Boneyard = -1;
    int Board = -1;
    void SetBoneyardCount(int count) override { Boneyard = count; }
    void SetBoardCount(int count) override { Board = count; }
};

struct FakeHud : IMatchHudDisplay, FakeView {
    int Shows = 0;
    int Hides = 0;
    void Show() override { ++Shows; }
    void Hide() override { ++Hides; }
};

struct FakeIntro : IBlitzIntro, FakeView {
    bool Playing = false;
    int Shows = 0;
    int Hides = 0;
    Event<> Ended;
    bool IsPlaying() const override { return Playing; }
    bool Show() override
    {
        // Refuses a second show while one plays, which is how an animation learns that the intro
        // is taken. Raising Ended does not clear Playing; only Hide or the test itself does.
        if (Playing)
            return false;
        ++Shows;
        return Playing = true;
    }
    void Hide() override
    {
        ++Hides;
        Playing = false;
    }
    Event<>& ShowCompleted() override { return Ended; }
};

struct FakeGameOver : IGameOverDisplay, FakeView {
    // Outlives the animation that passed it in, so tests can call it after a cancel or even after
    // the animation's destruction.
    std::function<void()> Completion;
    int Hides = 0;
    void Show(std::function<void()> completion) override { Completion = std::move(completion); }
    void Hide() override { ++Hides; }
};

/// Stands in for the blitz timers, which wait for the intro's end.
struct IntroListener {
    int Posted = 0;
    // The comparison adds 1 for the awaited type and 0 for anything else.
    void OnNote(const Notification& note) { Posted += note.Type == NotificationType::BlitzIntroComplete; }
};

/// The table with its hands, board, dealer, reveal spots and end-of-round button, and fakes of every
/// overlay the scoring and heads-up animations talk to.
struct ScoringTable : testing::Test, LaidOutTable {
    Node& PlayerReveal = Table.Box(Table.Root(), "PlayerReveal", {642, 1500}, {10, 10});
    Node& OpponentReveal = Table.Box(Table.Root(), "OpponentReveal", {642, 1500}, {1284, 300});
    Node& ButtonNode = Table.Box(Table.Root(), "EndRound", {642, 1389}, {1284, 2778});
    Button& EndRoundButton = ButtonNode.AddComponent<Button>();
    GameViewRefs Refs {GameViewRefs::Parts {
        .DefaultBoneParent = Dealer,
        .BoneViews = Table.Views,
        .BoardView = Board,
        .PlayerHand = Hand,
        .OpponentHand = Opponent,
        .PlayerRevealParent = PlayerReveal,
        .OpponentRevealParent = OpponentReveal,
        .EndRoundTappableAreaButton = EndRoundButton,
    }};
    FakeBanner Banner;
    FakeWhoScored WhoScored;
    FakeScores Scores;
    FakeStats Stats;
    FakeHud Hud;
    FakeIntro Intro;
    FakeGameOver GameOver;
    // Declared after the fakes it refers to, so it is destroyed before them. Being optional, it
    // can be dropped by a test to play a scene without overlays.
    std::optional<TableOverlays> Overlays {
        std::in_place, Refs, TableOverlays::Parts {Banner, WhoScored, Scores, Stats, Hud, Intro, GameOver}};
    RemoteCapture Warnings;
    std::vector<AudioHapticKey> Sounds;
    // Comes after Sounds for the same reason of order: the subscription ends before the vector its
    // callback writes to. Steps and AnnouncedSteps follow the same pattern.
    Subscription Cues = AudioHaptics::OnFire.Subscribe([this](AudioHapticKey key) { Sounds.push_back(key); });
    std::vector<int> AnnouncedSteps;
    Subscription Steps = DataDependentGameAnimation::OnGameAnimationCompleted.Subscribe(
        [this](int step) { AnnouncedSteps.push_back(step); });
    int Completions = 0;

    ScoringTable()
    {
        // Hidden at first, so a test that finds the button active knows that the animation under
        // test switched it on.
        ButtonNode.SetActive(false);
        // Gathers the bones at the dealer, from where a layout or an animation takes the ones it
        // needs.
        for (BoneView* view : Table.Views.Values())
            view->UpdateToParentPosition(Dealer, true);
        Table.Loop.RunFrames(1);
    }

    void Start(GameAnimation& animation)
    {
        // The callback captures the fixture and not the animation, so Completions sums up the
        // reports of all animations started in a test.
        animation.Start(Refs, [this](GameAnimation&) { ++Completions; });
    }
    void Show(const GameData& data)
    {
        LayoutGameAnimation layout(data, LayoutGameAnimation::LayoutFlags::All, false, false);
        Start(layout);
        // The layout is itself an animation and leaves its own traces, so the counters are cleared
        // after it and hold only what the test does next. Sounds are not cleared.
        Completions = 0;
        AnnouncedSteps.clear();
    }
    int Count(AudioHapticKey key) const { return int(std::count(Sounds.begin(), Sounds.end(), key)); }
    BoneView& View(const char* key) { return Table.View(key); }
};

GameData Hands(std::initializer_list<const char*> own, std::initializer_list<const char*> opponent)
{
    GameData data;
    for (auto key : own)
        data.GoodGuy.Bones.Add(Bone(std::string_view(key)));
    for (auto key : opponent)
        data.BadGuy.Bones.Add(Bone(std::string_view(key)));
    return data;
}

/// A round won by going out: the player holds nothing, the opponent three bones.
GameData WentOut(int step = 40)
{
    GameData data = Hands({}, {"65", "21", "43"});
    data.Board.Spinner = Bone(std::string_view("66"));
    // Set by hand and not derived from the bones, whose pips add up to 11 + 3 + 7 = 21; the
    // animations are expected to hand on this number as it is.
    data.MostRecentScore = 15;
    // Already contains the 15 just won: the round end is expected to show a total of 115, not 130.
    data.GoodGuy.Score = 115;
    data.Step = step;
    return data;
}

} // namespace

// Heads-up and overlays

TEST_F(ScoringTable, ABannerShowsItsTextAndSoundAndEndsWithItsClip)
{
    // The table ends with None and with a value outside the enumeration. Both still show a banner,
    // with an empty text and no sound, and still wait for its clip, so the queue is not stuck on
    // an unknown type.
    const struct {
        JuiceboxType Type;
        const char* Text;
        AudioHapticKey Sound;
    } cases[] = {
        {JuiceboxType::Pass, "Pass!", AudioHapticKey::Pass},
        {JuiceboxType::NewRound, "New Round", AudioHapticKey::Wash},
        {JuiceboxType::PlayAgain, "Play Again", AudioHapticKey::None},
        {JuiceboxType::Domino, "Kavelo!", AudioHapticKey::RoundWon},
        {JuiceboxType::Locked, "Locked!", AudioHapticKey::Locked},
        {JuiceboxType::None, "", AudioHapticKey::None},
        {JuiceboxType(42), "", AudioHapticKey::None},
    };
    for (const auto& [type, text, sound] : cases) {
        Sounds.clear();
        Completions = 0;
        JuiceboxAnimation banner(type);
        Start(banner);
        EXPECT_EQ(Banner.Text, text) << int(type);
        EXPECT_EQ(Sounds,
            sound == AudioHapticKey::None ? std::vector<AudioHapticKey> {}
                                          : std::vector<AudioHapticKey> {sound})
            << int(type);
        EXPECT_EQ(Completions, 0) << "waits for the clip: " << int(type);
        Banner.Ended.Raise();
        Banner.Ended.Raise(); // the hide clip that follows
        EXPECT_EQ(Completions, 1) << int(type);
    }
    EXPECT_EQ(Banner.Shows, 7);
}

TEST_F(ScoringTable, ACancelledBannerHidesAndNeverCompletes)
{
    JuiceboxAnimation banner(JuiceboxType::Pass);
    Start(banner);
    banner.Cancel();
    // The clip's end arrives after the cancel, as it can when the modal hides, and must no longer
    // count as completion.
    Banner.Ended.Raise();
    EXPECT_EQ(Completions, 0);
    EXPECT_EQ(Banner.Hides, 1);
}

TEST_F(ScoringTable, OverlaysMissingFromTheSceneDoNotHoldTheQueue)
{
    // Dropping the directory before the animations start makes each of them find no overlay. They
    // have to complete without one, since no event or callback will ever come to end them.
    Overlays.reset();
    JuiceboxAnimation banner(JuiceboxType::Locked);
    BlitzIntroAnimation intro;
    ShowGameOverAnimation gameOver;
    ShowQuitOrExpiredAnimation quit;
    ShowHUDAnimation hud(true);
    ResetHUDAnimation reset(std::nullopt, ResetHUDAnimation::LayoutFlags::All);
    PlayerScoredAnimation scored(WentOut(), 10, 20, true);
    for (GameAnimation* animation :
        std::initializer_list<GameAnimation*> {&banner, &intro, &gameOver, &quit, &hud, &reset, &scored})
        Start(*animation);
    Table.Loop.RunFor(Seconds(1.5)); // the spinner's flash is the bone's own
    EXPECT_EQ(Completions, 7);
    // The banner's sound does not depend on the banner: it plays although no modal is there to
    // show.
    EXPECT_EQ(Count(AudioHapticKey::Locked), 1);
}

TEST_F(ScoringTable, ABlitzIntroTellsTheTimersWhenItEnds)
{
    IntroListener timers;
    // Kept in a variable because the same delegate is needed again to remove the listener at the
    // end.
    OnNotificationDelegate listener = OnNotificationDelegate::Of<&IntroListener::OnNote>(&timers);
    NotificationCenter::Instance().AddListener(listener, NotificationType::BlitzIntroComplete);
    int& posted = timers.Posted;

    BlitzIntroAnimation intro;
    Start(intro);
    EXPECT_EQ(Intro.Shows, 1);
    EXPECT_EQ(posted, 0);
    Intro.Ended.Raise();
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(posted, 1);

    // A second one while the first still plays warns and lets the queue go on.
    BlitzIntroAnimation again;
    // The fake still counts as playing although its end was raised, so Show returns false. The
    // animation then completes within its start and must not subscribe to the first intro's end.
    Start(again);
    EXPECT_EQ(Completions, 2);
    EXPECT_EQ(Intro.Shows, 1);
    EXPECT_EQ(Warnings.Types(), std::vector<std::string> {"Already showing"});
    Intro.Ended.Raise();
    EXPECT_EQ(Completions, 2);

    // Cleared by hand, or the third intro would be refused like the second and there would be
    // nothing to cancel.
    Intro.Playing = false;
    BlitzIntroAnimation cancelled;
    Start(cancelled);
    // Cancelling posts the third note, after one for the intro that ended and one for the intro
    // that was refused. The end raised afterwards adds no fourth.
    cancelled.Cancel();
    Intro.Ended.Raise();
    EXPECT_EQ(Completions, 2);
    EXPECT_EQ(Intro.Hides, 1);
    // Cut short, it does not complete, yet the timers hear that the intro is over.
    EXPECT_EQ(posted, 3);
    // The notification centre is a shared instance that outlasts this test, while timers is a
    // local, so the listener has to be removed before it dies.
    NotificationCenter::Instance().RemoveListener(listener, NotificationType::BlitzIntroComplete);
}

TEST_F(ScoringTable, AHeadsUpRefreshShowsTheSnapshotOrABlankTable)
{
    using Flags = ResetHUDAnimation::LayoutFlags;
    ResetHUDAnimation blank(std::nullopt, Flags::All);
    Start(blank);
    ASSERT_EQ(Scores.Layouts.size(), 1u);
    EXPECT_EQ(Scores.Layouts[0].goodGuyScore, 0);
    EXPECT_EQ(Scores.Layouts[0].badGuyScore, 0);
    EXPECT_TRUE(Scores.Layouts[0].isGoodGuysTurn);
    // Both counts stood at -1, so the zeros prove that the blank refresh wrote them and did not
    // merely skip them.
    EXPECT_EQ(Stats.Boneyard, 0);
    EXPECT_EQ(Stats.Board, 0);
    EXPECT_TRUE(AnnouncedSteps.empty());

    GameData data = WithBoard("55", {{BranchSide::East, "50"}});
    data.GoodGuy.Score = 35;
    data.BadGuy.Score = 60;
    data.IsGoodGuysTurn = false;
    data.Boneyard.Add(Bone(std::string_view("11")));
    data.Boneyard.Add(Bone(std::string_view("12")));
    data.Step = 9;
    // The flags pick the parts to refresh. Without Player the score display gets no new layout and
    // stays at the single one from the blank refresh.
    ResetHUDAnimation counts(data, Flags::BoardCount | Flags::BoneyardCount);
    Start(counts);
    EXPECT_EQ(Scores.Layouts.size(), 1u) << "the players are left alone";
    EXPECT_EQ(Stats.Boneyard, 2);
    EXPECT_EQ(Stats.Board, 10) << "recalculated from the copy: 5 + 5 at the ends";

    ResetHUDAnimation players(data, Flags::Player);
    // Put back to -1 so that a write by the player refresh would show.
    Stats.Board = -1;
    Start(players);
    EXPECT_EQ(Scores.Layouts.back().goodGuyScore, 35);
    EXPECT_EQ(Scores.Layouts.back().badGuyScore, 60);
    EXPECT_FALSE(Scores.Layouts.back().isGoodGuysTurn);
    EXPECT_EQ(Stats.Board, -1);
    EXPECT_EQ(Completions, 3);
    // Three refreshes completed but only two carried a snapshot, so step 9 is announced twice and
    // the blank one adds nothing.
    EXPECT_EQ(AnnouncedSteps, (std::vector<int> {9, 9}));
}

TEST_F(ScoringTable, TheHeadsUpDisplayShowsAndHides)
{
    ShowHUDAnimation show(true);
    ShowHUDAnimation hide(false);
    Start(show);
    Start(hide);
    EXPECT_EQ(Hud.Shows, 1);
    EXPECT_EQ(Hud.Hides, 1);
    EXPECT_EQ(Completions, 2);
}

TEST_F(ScoringTable, TheGameOverModalEndsTheAnimationWhenItHasShown)
{
    ShowGameOverAnimation gameOver;
    Start(gameOver);
    ASSERT_TRUE(GameOver.Completion);
    EXPECT_EQ(Completions, 0);
    GameOver.Completion();
    EXPECT_EQ(Completions, 1);

    {
        ShowQuitOrExpiredAnimation quit;
        Start(quit);
        quit.Cancel();
        // The display does not know about the cancel and still calls back; the count stays at the
        // 1 from the first modal.
        GameOver.Completion();
        EXPECT_EQ(Completions, 1);
    }
    // Called once more after the block has destroyed the animation. The stored callback must
    // notice that its animation is gone, or it would reach into freed memory.
    GameOver.Completion(); // the animation is gone by now
    EXPECT_EQ(Completions, 1);
}

// Scores

TEST(PlayerScoredAnimation, SoundsRiseWithTheLocalPlayersScore)
{
    // The local player's scores from 5 to 35 in steps of five have a cue each, while 0 and 40 are
    // silent. The opponent has one cue for any score, so 40 sounds there although it is silent for
    // the local player.
    const struct {
        int Score;
        bool IsGoodGuy;
        AudioHapticKey Sound;
    } cases[] = {
        {5, true, AudioHapticKey::Score5},
        {10, true, AudioHapticKey::Score10},
        {15, true, AudioHapticKey::Score15},
        {20, true, AudioHapticKey::Score20},
        {25, true, AudioHapticKey::Score25},
        {30, true, AudioHapticKey::Score30},
        {35, true, AudioHapticKey::Score35},
        {40, true, AudioHapticKey::None},
        {0, true, AudioHapticKey::None},
        {40, false, AudioHapticKey::ScoreOpponent},
        {5, false, AudioHapticKey::ScoreOpponent},
    };
    for (const auto& [score, isGoodGuy, sound] : cases)
        EXPECT_EQ(PlayerScoredAnimation::SoundFor(score, isGoodGuy), sound) << score << " " << isGoodGuy;
}

TEST_F(ScoringTable, AScoreFlashesTheScoringEndsAndEndsWithTheLastFlash)
{
    GameData data = WithBoard("66", {{BranchSide::East, "63"}});
    data.Step = 12;
    Show(data);
    PlayerScoredAnimation scored(data, 15, 40, true);
    Start(scored);
    ASSERT_EQ(Scores.Scorings.size(), 1u);
    EXPECT_EQ(Scores.Scorings[0].score, 15);
    EXPECT_EQ(Scores.Scorings[0].totalScore, 40);
    EXPECT_TRUE(Scores.Scorings[0].didGoodGuyScore);
    EXPECT_EQ(Count(AudioHapticKey::Score15), 1);

    Table.Loop.RunFor(Seconds(0.5));
    EXPECT_EQ(Completions, 0) << "the flashes still play";
    // Two seconds in all are enough for the flashes. The test never calls the callbacks kept in
    // Scores, so the end comes from the flashes alone and not from the score display.
    Table.Loop.RunFor(Seconds(1.5));
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(AnnouncedSteps, std::vector<int> {12});
}

TEST_F(ScoringTable, ACancelledScoreStopsItsFlashesWithoutCompleting)
{
    GameData data = WithBoard("66", {{BranchSide::East, "63"}});
    Show(data);
    PlayerScoredAnimation scored(data, 15, 40, false);
    Start(scored);
    // Stops the clock in the middle of the flashes, which the test above showed to be still
    // playing after 0.5 s. The two seconds after the cancel would be enough for them to finish.
    Table.Loop.RunFor(Seconds(0.2));
    scored.Cancel();
    Table.Loop.RunFor(Seconds(2));
    EXPECT_EQ(Completions, 0);
    EXPECT_EQ(Scores.Cancels, 1);
    EXPECT_EQ(Count(AudioHapticKey::ScoreOpponent), 1);

    PlayerScoredAnimation nothingOpen(GameData {}, 5, 5, true);
    // With no flash to wait for, the animation has to complete within Start; no frame is run
    // before the check.
    Start(nothingOpen);
    EXPECT_EQ(Completions, 1) << "an empty board has nothing to flash";
}

// Revealed hands

TEST_F(ScoringTable, NineRevealedBonesMakeTwoRowsOfFiveAndFour)
{
    GameData data = Hands({"66", "65", "64", "63", "62", "61", "60", "55", "54"}, {});
    HandToRevealAnimation reveal(Refs, data.GoodGuy.Bones, 0.2f, 0.22f);
    EXPECT_EQ(reveal.Rows(), 2);
    EXPECT_EQ(reveal.Cols(), 5);
    // Indexes count from 0 but columns and rows from 1: index 4 is the fifth bone of row 1, index
    // 5 opens row 2, and index 8, the ninth bone, is its fourth.
    EXPECT_EQ(reveal.ColumnAndRow(4), std::pair(5, 1));
    EXPECT_EQ(reveal.ColumnAndRow(5), std::pair(1, 2));
    EXPECT_EQ(reveal.ColumnAndRow(8), std::pair(4, 2));
    // The rows are centred on the reveal point, the second above the first for the player.
    EXPECT_NEAR(reveal.SlotPosition(0, true).x, -reveal.SlotPosition(4, true).x, 0.01f);
    EXPECT_GT(reveal.SlotPosition(5, true).y, reveal.SlotPosition(0, true).y);
    // For the opponent the rows grow the other way, the second below the first.
    EXPECT_LT(reveal.SlotPosition(5, false).y, reveal.SlotPosition(0, false).y);
    // With nine bones the delay shrinks to 0.2 x 4/9, about 0.089 s, so a large hand does not take
    // so long to begin.
    EXPECT_NEAR(reveal.StartDelay(), 0.2f * (1 - 5.0f / 9), 1e-5f);
    // Each bone starts one interval of 0.22 s after the one before it, so index 3 waits 3 x 0.22 =
    // 0.66 s more than the first, about 0.75 s in all.
    EXPECT_NEAR(reveal.Delay(3), reveal.StartDelay() + 0.66, 1e-5);

    HandToRevealAnimation seven(
        Refs, Hands({"66", "65", "64", "63", "62", "61", "60"}, {}).GoodGuy.Bones, 0.2f, 0.22f);
    // Seven bones still fit in one row, so five columns is not a fixed limit but the result of
    // splitting nine.
    EXPECT_EQ(seven.Rows(), 1);
    EXPECT_EQ(seven.Cols(), 7);
    // The same rule for seven bones: 0.2 x (1 - 3/7) = 0.2 x 4/7, about 0.114 s. The interval for
    // the dealer agrees with it, and at four bones it is the full 0.2 s.
    EXPECT_NEAR(seven.StartDelay(), 0.114f, 1e-3f);
    EXPECT_NEAR(EndRoundAnimation::DealerInterval(7), 0.114, 1e-3);
    EXPECT_DOUBLE_EQ(EndRoundAnimation::DealerInterval(4), 0.2);
}

// Follows the round end through its stages: the loser's bones fly to the reveal spot, the score is
// shown, its half-way callback sends the bones to the dealer, and the animation completes when
// both the scoring and the last flight are over.
TEST_F(ScoringTable, ARoundWonByGoingOutRevealsTheLoserScoresAndSendsTheHandsAway)
{
    GameData data = WentOut();
    Show(data);
    DominoAnimation domino(data, true);
    Start(domino);
    EXPECT_TRUE(ButtonNode.ActiveSelf()) << "a tap may hurry the reveal";
    // Three bones: the last starts 0.2 + 2 x 0.22 s in and takes 0.22 s, after its 0.2 s lift.
    Table.Loop.RunFor(Seconds(0.9));
    EXPECT_TRUE(Scores.Scorings.empty());
    Table.Loop.RunFor(Seconds(0.2));
    ASSERT_EQ(Scores.Scorings.size(), 1u);
    EXPECT_EQ(Scores.Scorings[0].score, 15);
    EXPECT_EQ(Scores.Scorings[0].totalScore, 115);
    EXPECT_EQ(Count(AudioHapticKey::RoundWon), 1);
    for (const char* key : {"65", "21", "43"}) {
        EXPECT_EQ(View(key).Owner().Parent(), &OpponentReveal) << key;
        EXPECT_EQ(View(key).Facing(), BoneView::FacingMode::FaceUp) << key;
    }
    // One cue for each bone revealed; the flights to the dealer add three more, which makes the 6
    // checked below.
    EXPECT_EQ(Count(AudioHapticKey::BoneUp), 3);

    Scores.Scorings[0].scoringAnimationCompletedHalfWay();
    // Half-way through the scoring the button goes, as there is no reveal left to hurry.
    EXPECT_FALSE(ButtonNode.ActiveSelf());
    Scores.Scorings[0].scoringAnimationCompleted();
    EXPECT_EQ(Completions, 0) << "the opponent's bones still fly to the dealer";
    Table.Loop.RunFor(Seconds(0.7));
    EXPECT_EQ(Completions, 1);
    for (const char* key : {"65", "21", "43"})
        EXPECT_EQ(View(key).Owner().Parent(), &Dealer) << key;
    EXPECT_EQ(Count(AudioHapticKey::BoneUp), 6);
    EXPECT_EQ(AnnouncedSteps, std::vector<int> {40});
}

TEST_F(ScoringTable, ATapDuringTheRevealMakesItFourTimesFasterAndTheHandsWait)
{
    GameData data = Hands({"66", "65", "64", "63", "62", "61", "60"}, {});
    data.MostRecentScore = 20;
    Show(data);
    DominoAnimation domino(data, false);
    Start(domino);
    // Tapped before the first frame, so the whole reveal runs at the higher speed and the
    // quartered time below holds for all of it.
    EndRoundButton.Clicked.Raise();
    EXPECT_TRUE(domino.SpeedUpRequested());
    // One tap is all the button takes: it hides at once, so the speed cannot be raised again.
    EXPECT_FALSE(ButtonNode.ActiveSelf());
    // 0.114 + 6 x 0.22 + 0.22 = 1.65 s at full speed; a quarter of that once hurried.
    Table.Loop.RunFor(Seconds(0.45));
    ASSERT_EQ(Scores.Scorings.size(), 1u);
    EXPECT_FALSE(Scores.Scorings[0].didGoodGuyScore);
    EXPECT_EQ(Count(AudioHapticKey::ScoreOpponent), 1);

    // Calls the half-way callback and the end one after the other, so from here only the flight to
    // the dealer keeps the animation open.
    Scores.Finish();
    Vec2 waiting = View("60").Owner().WorldPosition();
    Table.Loop.RunFor(Seconds(0.45));
    // An exact comparison is right here: after 0.45 s of the half second the bone must not have
    // moved at all.
    EXPECT_EQ(View("60").Owner().WorldPosition().x, waiting.x) << "hurried hands wait half a second";
    Table.Loop.RunFor(Seconds(1.2));
    EXPECT_EQ(Completions, 1);
}

TEST_F(ScoringTable, ACancelledRoundEndStopsEverythingWithoutCompleting)
{
    GameData data = WentOut();
    Show(data);
    DominoAnimation domino(data, true);
    Start(domino);
    // Early enough that the reveal is still under way and no score has been asked for.
    Table.Loop.RunFor(Seconds(0.4));
    Vec2 stopped = View("43").Position();
    domino.Cancel();
    Table.Loop.RunFor(Seconds(2));
    EXPECT_EQ(Completions, 0);
    EXPECT_TRUE(Scores.Scorings.empty());
    // The cancel reaches the score display even though no scoring had begun, so the display must
    // take it at any time.
    EXPECT_EQ(Scores.Cancels, 1);
    EXPECT_FALSE(ButtonNode.ActiveSelf());
    EXPECT_EQ(View("43").Position().x, stopped.x);

    DominoAnimation halfWay(data, true);
    Start(halfWay);
    Table.Loop.RunFor(Seconds(1.2));
    ASSERT_EQ(Scores.Scorings.size(), 1u);
    // Starts the flight to the dealer while the scoring is still open, the point at which a cancel
    // has the most to stop. The end callback that follows it must then be ignored.
    Scores.Scorings[0].scoringAnimationCompletedHalfWay();
    halfWay.Cancel();
    Scores.Scorings[0].scoringAnimationCompleted();
    Table.Loop.RunFor(Seconds(2));
    EXPECT_EQ(Completions, 0);
}

TEST_F(ScoringTable, ALockedRoundNamesTheScorerBeforeTheScoreUnlessNobodyScored)
{
    for (int score : {0, 10}) {
        // Both turns share one fixture, so the records of the first must go before the second
        // starts. Who scored is reset further down, before its animation begins.
        Completions = 0;
        Scores.Scorings.clear();
        AnnouncedSteps.clear();
        GameData data = Hands({"66", "65"}, {"11", "12", "13"});
        data.MostRecentScore = score;
        data.Step = 30;
        Show(data);
        WhoScored.Shows = 0;
        LockedRoundAnimation locked(data, true, "Ana");
        Start(locked);
        // Enough for the reveal of both hands, so whatever comes next has been asked for by now.
        Table.Loop.RunFor(Seconds(1.2));
        if (score > 0) {
            EXPECT_EQ(WhoScored.Shows, 1);
            EXPECT_EQ(WhoScored.Name, "Ana");
            EXPECT_TRUE(Scores.Scorings.empty()) << "the score waits for the modal";
            WhoScored.Ended.Raise();
        } else
            EXPECT_EQ(WhoScored.Shows, 0) << "nobody to name";
        // With a score of 0 the modal is skipped but not the scoring, which is still shown with 0
        // points. With 10 the scoring follows only after the modal's end was raised above.
        ASSERT_EQ(Scores.Scorings.size(), 1u) << score;
        EXPECT_EQ(Scores.Scorings[0].score, score);
        Scores.Finish();
        WhoScored.Ended.Raise(); // the modal's hide clip must not score again
        Table.Loop.RunFor(Seconds(1));
        EXPECT_EQ(Completions, 1) << score;
        EXPECT_EQ(Scores.Scorings.size(), 1u);
        EXPECT_TRUE(AnnouncedSteps.empty()) << "a locked round announces no step";
    }
}

TEST_F(ScoringTable, ALockedRoundCancelledDuringTheModalHidesIt)
{
    GameData data = Hands({"66"}, {"11"});
    data.MostRecentScore = 10;
    Show(data);
    LockedRoundAnimation locked(data, false, "Bo");
    Start(locked);
    // The single bone on each side has been revealed and the name is showing, with the score still
    // to come.
    Table.Loop.RunFor(Seconds(1));
    ASSERT_EQ(WhoScored.Shows, 1);
    locked.Cancel();
    // Without the cancel this would bring on the score, so the empty list below shows that the
    // animation no longer listens.
    WhoScored.Ended.Raise();
    Table.Loop.RunFor(Seconds(1));
    EXPECT_EQ(WhoScored.Hides, 1);
    EXPECT_TRUE(Scores.Scorings.empty());
    EXPECT_EQ(Completions, 0);
}

// The board popping in

TEST_F(ScoringTable, TheBoardPopsInCentreFirstAndEndsWithTheLastBone)
{
    GameData data = WithBoard("66", {{BranchSide::East, "63 31 21"}, {BranchSide::West, "64"}});
    data.Step = 7;
    ShowBonesOnBoardAnimation pop(data);
    Start(pop);
    EXPECT_EQ(View("66").Owner().Parent(), &BoardBones);
    // No frame has run yet: Start itself must make the bones invisible and slightly small, or they
    // would flash up at full size before their turn.
    EXPECT_FLOAT_EQ(View("21").Alpha(), 0);
    EXPECT_FLOAT_EQ(View("21").Scale(), 0.9f);
    Table.Loop.RunFor(Seconds(0.1));
    EXPECT_GT(View("66").Alpha(), 0) << "the centre has begun";
    EXPECT_FLOAT_EQ(View("21").Alpha(), 0) << "the third bone of an arm waits 0.2 s";
    // The last bone starts at 0.2 s and takes 0.25 s.
    Table.Loop.RunFor(Seconds(0.3));
    EXPECT_EQ(Completions, 0);
    // Brings the time to 0.5 s. The last bone is done at 0.2 + 0.25 = 0.45 s, after the check at
    // 0.4 s and before the one that follows.
    Table.Loop.RunFor(Seconds(0.1));
    EXPECT_EQ(Completions, 1);
    for (const char* key : {"66", "63", "31", "21", "64"}) {
        EXPECT_FLOAT_EQ(View(key).Alpha(), 1) << key;
        EXPECT_FLOAT_EQ(View(key).Scale(), 1) << key;
        EXPECT_FLOAT_EQ(View(key).PipsColor(), 1) << key;
        EXPECT_EQ(View(key).Facing(), BoneView::FacingMode::FaceUp) << key;
        EXPECT_NEAR(View(key).Position().x, View(key).LayoutTestPosition.x, 0.01f) << key;
    }
    EXPECT_EQ(AnnouncedSteps, std::vector<int> {7});

    ShowBonesOnBoardAnimation empty(GameData {});
    // An empty board has no last bone to wait for, so the animation completes within Start.
    Start(empty);
    EXPECT_EQ(Completions, 2);

    ShowBonesOnBoardAnimation cancelled(data);
    Start(cancelled);
    cancelled.Cancel();
    Table.Loop.RunFor(Seconds(1));
    EXPECT_EQ(Completions, 2);
    // The count of completions alone could not show a chain that still animates bones for nobody,
    // so the running chains are checked as well.
    EXPECT_EQ(cancelled.RunningChains(), 0u);
}
