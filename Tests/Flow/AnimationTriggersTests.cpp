/*
 * Checks which animations each game notification puts into the animation queue, and in what order.
 * A notification posted through the shared NotificationCenter reaches the triggers, which ask a
 * factory for animations and queue them; running the loop then plays the queue. A recording
 * factory stands in for the real one and writes down each request and each animation played, so
 * expectations are plain lists of strings. Further tests cover events of other matches, clearing,
 * disposal, the order of queueing and recording during a deal, and the real factory's results.
 */
#include "Flow/Controller/GameController.h"
#include "Flow/Triggers/GameAnimationFactory.h"
#include "Flow/Triggers/GameAnimationTriggers.h"
#include "Flow/Triggers/IGameAnimationFactory.h"
#include "FlowFixture.h"
#include "Game/Serialization/GameEventType.h"
#include "UI/AnimationQueue/AnimationQueue.h"
#include "UI/Views/GameViewRefs.h"

#include <chrono>
#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>

namespace Kavelo::Testing {
namespace {

using namespace std::chrono_literals;
using N = NotificationType;
using Strings = std::vector<std::string>;

/// Stands for one made animation: it completes as soon as the queue starts it, unless held, and
/// writes what it is into the list of played animations.
class RecordedAnimation final : public GameAnimation {
public:
    // The hold flag is copied, so changing the factory's Hold later does not affect an animation
    // already made. The played list is kept by reference and has to outlive any run of the
    // animation.
    RecordedAnimation(std::string description, Strings& played, bool hold)
        : Description(std::move(description)), _played(played), _hold(hold)
    {
    }
    const std::string Description;

protected:
    void Run(GameViewRefs&) override
    {
        // Written before completing, so a held animation also counts as played once the queue has
        // started it.
        _played.push_back(Description);
        if (!_hold)
            Complete();
    }
    // Nothing to undo here; the tests ask the base class whether the animation was canceled.
    void OnCancel() override { }
    void OnComplete() override { }

private:
    Strings& _played;
    bool _hold;
};

/// Makes recorded animations whose descriptions carry every argument, a game state by its step.
class RecordingAnimationFactory final : public IGameAnimationFactory {
public:
    // Made lists what was asked for and Played what the queue started. They differ while
    // animations wait, are held or have been canceled.
    Strings Made;
    Strings Played;
    // Kept in the order made, so a test can still ask an animation for its state after the queue
    // has let go of it.
    std::vector<std::shared_ptr<RecordedAnimation>> Animations;
    /// Made animations do not complete while this is set.
    bool Hold = false;
    /// Runs as each animation is made.
    std::function<void(const std::string&)> OnMade;

    std::shared_ptr<GameAnimation> Layout(GameData gd, LayoutFlags flags, bool animated, bool sound) override
    {
        // For example, "Layout@7 5 true false" is the state of step 7 with flags 5, animated and
        // without sound.
        return Make(fmt::format("Layout@{} {} {} {}", gd.Step, int(flags), animated, sound));
    }
    std::shared_ptr<GameAnimation> ResetHUD(std::optional<GameData> gd, HUDFlags flags) override
    {
        // The state is optional, and its absence is spelled out as "none" so that a reset without
        // a state differs from one with it.
        return Make(fmt::format("ResetHUD@{} {}", gd ? std::to_string(gd->Step) : "none", int(flags)));
    }
    std::shared_ptr<GameAnimation> Juicebox(JuiceboxType type) override
    {
        return Make(fmt::format("Juicebox {}", int(type)));
    }
    std::shared_ptr<GameAnimation> ShowBoneyard(bool show) override
    {
        return Make(fmt::format("ShowBoneyard {}", show));
    }
    std::shared_ptr<GameAnimation> ShowHUD(bool show) override
    {
        return Make(fmt::format("ShowHUD {}", show));
    }
    std::shared_ptr<GameAnimation> Pause(Seconds time) override
    {
        return Make(fmt::format("Pause {}", time.count()));
    }
    std::shared_ptr<GameAnimation> ShowBonesOnBoard(GameData gd) override
    {
        return Make(fmt::format("ShowBonesOnBoard@{}", gd.Step));
    }
    std::shared_ptr<GameAnimation> Deal(GameData gd) override
    {
        return Make(fmt::format("Deal@{}", gd.Step));
    }
    std::shared_ptr<GameAnimation> ClearBoard(GameData gd) override
    {
        return Make(fmt::format("ClearBoard@{}", gd.Step));
    }
    std::shared_ptr<GameAnimation> Domino(GameData gd, bool isGoodGuy) override
    {
        return Make(fmt::format("Domino@{} {}", gd.Step, isGoodGuy));
    }
    std::shared_ptr<GameAnimation> LockedRound(GameData gd, bool isGoodGuy, std::string name) override
    {
        return Make(fmt::format("LockedRound@{} {} {}", gd.Step, isGoodGuy, name));
    }
    std::shared_ptr<GameAnimation> PlayerScored(GameData gd, int score, int total, bool isGoodGuy) override
    {
        return Make(fmt::format("PlayerScored@{} {} {} {}", gd.Step, score, total, isGoodGuy));
    }
    std::shared_ptr<GameAnimation> DrawBoneWithoutFlip(std::string boneKey) override
    {
        return Make("DrawBoneWithoutFlip " + boneKey);
    }
    std::shared_ptr<GameAnimation> ShowGameOver() override { return Make("ShowGameOver"); }
    std::shared_ptr<GameAnimation> ShowQuitOrExpired() override { return Make("ShowQuitOrExpired"); }
    std::shared_ptr<GameAnimation> BlitzIntro() override { return Make("BlitzIntro"); }
    std::shared_ptr<GameAnimation> ClearGame() override { return Make("ClearGame"); }

private:
    // Shared by all the factory methods, so each request is recorded the same way whatever its
    // arguments.
    std::shared_ptr<GameAnimation> Make(std::string description)
    {
        Made.push_back(description);
        // Runs before the animation is returned, so the callback sees the world as it is before
        // the triggers can queue it.
        if (OnMade)
            OnMade(description);
        // The description is moved here, so the list and the callback have to use it first.
        auto animation = std::make_shared<RecordedAnimation>(std::move(description), Played, Hold);
        Animations.push_back(animation);
        return animation;
    }
};

struct TriggersFixture : FlowFixture {
    // Listening starts in the constructor body, once the queue, the factory and the triggers have
    // all been built.
    explicit TriggersFixture(MatchRef match = Casual()) : FlowFixture(std::move(match)) { Triggers.Start(); }

    /// A game state of the current match at step 7.
    GameData State() const { return StateAt(7, Match->Uuid()); }
    // Without a state the notification is posted with no payload at all, which is not the same as
    // posting an empty state.
    void Post(N type, std::optional<GameData> gameData)
    {
        if (gameData)
            NotificationCenter::Instance().PostNotification(type, *gameData);
        else
            NotificationCenter::Instance().PostNotification(type);
    }
    /// Lets the queue play everything it holds, one animation a frame.
    Strings PlayAll()
    {
        // Three frames more than there are waiting animations leave some slack, for instance for
        // one already playing.
        Loop.RunFrames(int(Queue.Count()) + 3);
        return Animations.Played;
    }

    // The order of these members matters: the queue refers to the view references, and the
    // triggers refer to the queue and the factory. The triggers are therefore built last and
    // destroyed first.
    GameViewRefs Refs;
    AnimationQueue Queue {Refs};
    RecordingAnimationFactory Animations;
    GameAnimationTriggers Triggers {Queue, CurrentMatch, Animations};
};

TEST(GameAnimationTriggers, EachNotificationQueuesItsAnimationsInOrder)
{
    // The name is copied out of a temporary fixture, which is gone at the end of this statement,
    // before the cases build their own.
    const std::string opponent = TriggersFixture().CurrentMatch.OpponentName();
    // With an empty name, the row for a locked round won by the opponent could not show that the
    // name is passed on.
    ASSERT_FALSE(opponent.empty());
    // Each row posts one notification with a state at step 7 and lists the descriptions expected.
    // Two rows with the same notification, as for NewTurn, show a choice made from the state: the
    // opponent's turn adds a pause of 0.5.
    const struct {
        N Type;
        // Changes the state before it is posted; null leaves it as the fixture made it.
        std::function<void(GameData&)> Tweak;
        // Empty for notifications that must queue nothing.
        Strings Expected;
    } cases[] = {
        {N::LayoutGame, nullptr, {"ResetHUD@7 7", "Layout@7 23 false false"}},
        {N::ShowBonesOnBoardOperation, nullptr, {"ShowBonesOnBoard@7"}},
        {N::HandDealt, nullptr, {"Layout@7 16 false false", "Deal@7", "ResetHUD@7 7"}},
        {N::GoodGuyWonRound, nullptr,
            {"Juicebox 4", "ShowBoneyard false", "ClearBoard@7", "Domino@7 true", "ResetHUD@7 1"}},
        {N::BadGuyWonRound, nullptr,
            {"Juicebox 4", "ShowBoneyard false", "ClearBoard@7", "Domino@7 false", "ResetHUD@7 1"}},
        {N::NewTurn, [](GameData& gd) { gd.IsGoodGuysTurn = true; }, {"ResetHUD@7 1"}},
        {N::NewTurn, [](GameData& gd) { gd.IsGoodGuysTurn = false; }, {"ResetHUD@7 1", "Pause 0.5"}},
        {N::GameOver, nullptr, {"ShowGameOver", "ResetHUD@7 1"}},
        {N::GameQuitOrExpired, nullptr, {"ShowQuitOrExpired"}},
        {N::GoodGuyPlayedBone, nullptr, {"Layout@7 5 true false", "ResetHUD@7 2"}},
        {N::BadGuyPlayedBone, nullptr, {"Layout@7 6 true false", "ResetHUD@7 2"}},
        {N::BoneyardScrambled, nullptr, {"Layout@7 16 false false"}},
        {N::GoodGuyDrewFromBoneyard, nullptr, {"Layout@7 17 true false", "ResetHUD@7 4"}},
        {N::GoodGuyDrewFromBoneyardDontFlip, [](GameData& gd) { gd.LastBoneDrawn = Bone("63"); },
            {"DrawBoneWithoutFlip 63"}},
        {N::GoodGuyDrewFromBoneyardAndAPIApproved, nullptr, {"Layout@7 1 true true", "ResetHUD@7 4"}},
        {N::BadGuyDrewFromBoneyard, nullptr, {"Layout@7 18 true false", "ResetHUD@7 4"}},
        {N::GoodGuyDroppedBone, nullptr, {"Layout@7 1 true true"}},
        {N::GoodGuyDroppedBoneInBoneyard, nullptr, {"Layout@7 16 true true"}},
        {N::GoodGuyPassed, nullptr, {"Layout@7 1 true false", "Juicebox 1", "ResetHUD@7 1"}},
        {N::BadGuyPassed, nullptr, {"Juicebox 1", "ResetHUD@7 1"}},
        {N::PlayAgain, nullptr, {"Juicebox 3"}},
        {N::LockedAndGoodGuyScored, nullptr,
            {"Juicebox 5", "ShowBoneyard false", "ClearBoard@7", "LockedRound@7 true me", "ResetHUD@7 1"}},
        {N::LockedAndBadGuyScored, nullptr,
            {"Juicebox 5", "ShowBoneyard false", "ClearBoard@7", "LockedRound@7 false " + opponent,
                "ResetHUD@7 1"}},
        {N::GoodGuyScored,
            [](GameData& gd) {
                // The two totals differ, so the 35 expected below shows that the good guy's total
                // is the one passed on.
                gd.MostRecentScore = 10;
                gd.GoodGuy.Score = 35;
                gd.BadGuy.Score = 20;
            },
            {"PlayerScored@7 10 35 true"}},
        {N::BadGuyScored,
            [](GameData& gd) {
                // The same totals with the other scorer: now 20 has to come out, the bad guy's
                // total.
                gd.MostRecentScore = 15;
                gd.GoodGuy.Score = 35;
                gd.BadGuy.Score = 20;
            },
            {"PlayerScored@7 15 20 false"}},
        {N::BoneyardShouldHide, nullptr, {"ShowBoneyard false"}},
        {N::BoneyardShouldShow, nullptr, {"ShowBoneyard true"}},
        {N::GameHUDShouldHide, nullptr, {"ShowHUD false"}},
        {N::GameHUDShouldShow, nullptr, {"ShowHUD true"}},
        {N::ClearGame, nullptr, {"ClearGame", "ResetHUD@none 7"}},
        {N::BlitzIntroShouldShow, nullptr, {"BlitzIntro"}},
        {N::BlitzIntroComplete, nullptr, {}},
        {N::ScreenSizeChanged, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Type));
        // A new fixture for each row, so neither the queue nor the lists carry anything over from
        // the row before.
        TriggersFixture f;
        GameData gd = f.State();
        if (c.Tweak)
            c.Tweak(gd);
        f.Post(c.Type, gd);
        // No frame has run yet, so the count holds only if the animations were queued while the
        // notification was being posted.
        EXPECT_EQ(f.Queue.Count(), c.Expected.size()) << "everything is queued inside the post";
        EXPECT_EQ(f.PlayAll(), c.Expected) << "and played in the order made";
        // The state belongs to the current match, so no mismatch may be logged.
        EXPECT_TRUE(f.Remote.Records.empty());
    }
}

TEST(GameAnimationTriggers, DropsTheEventsOfAnotherMatchButNotThoseOfTheTable)
{
    TriggersFixture f;
    // The fixture's match is m-1, so this state is foreign: it must queue nothing and leave an
    // error in the remote log naming both ids.
    f.Post(N::GoodGuyPlayedBone, StateAt(7, "other"));
    EXPECT_EQ(f.Queue.Count(), 0u);
    ASSERT_EQ(f.Remote.Records.size(), 1u);
    EXPECT_EQ(f.Remote.Records[0].Type, "Match Uuid Mismatch");
    EXPECT_EQ(f.Remote.Records[0].Severity, LogSeverity::Error);
    EXPECT_EQ(f.Remote.Records[0].Detail, "incoming:other current:m-1");

    // A computer match's state passes whatever the current match.
    f.Post(N::BoneyardShouldShow, StateAt(7, "AIMatch"));
    EXPECT_EQ(f.Animations.Made, (Strings {"ShowBoneyard true"}));

    // Neither a guarded event without its state, nor one of the table as a whole is dropped for its id.
    f.Animations.Made.clear();
    // These two need a state to show. Without one they make nothing, and the record count checked
    // further down shows that they log no mismatch either.
    f.Post(N::LayoutGame, std::nullopt);
    f.Post(N::ShowBonesOnBoardOperation, std::nullopt);
    EXPECT_TRUE(f.Animations.Made.empty());
    // These notifications concern the table as a whole, so the foreign id is ignored and each one
    // makes its animation.
    for (auto type : {N::GameQuitOrExpired, N::PlayAgain, N::GameHUDShouldShow, N::GameHUDShouldHide,
             N::BlitzIntroShouldShow})
        f.Post(type, StateAt(7, "other"));
    EXPECT_EQ(f.Animations.Made,
        (Strings {"ShowQuitOrExpired", "Juicebox 3", "ShowHUD true", "ShowHUD false", "BlitzIntro"}));
    // Still the single record from the start of the test, so the computer match, the missing
    // states and the table events logged nothing.
    EXPECT_EQ(f.Remote.Records.size(), 1u);

    // Without a current match only a computer match's state gets through.
    f.MatchBloc.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
    f.Animations.Made.clear();
    f.Post(N::GoodGuyPlayedBone, StateAt(7, "m-1"));
    f.Post(N::GoodGuyPassed, StateAt(7, "AIMatch"));
    EXPECT_EQ(f.Animations.Made, (Strings {"Layout@7 1 true false", "Juicebox 1", "ResetHUD@7 1"}));
    ASSERT_EQ(f.Remote.Records.size(), 2u);
    // The current id is empty in the message because there is no match to compare with.
    EXPECT_EQ(f.Remote.Records[1].Detail, "incoming:m-1 current:");
}

TEST(GameAnimationTriggers, ClearingTheGameCancelsWhatIsStillToPlay)
{
    TriggersFixture f;
    // Keeps the first animation playing, so that the clear meets one that is running and one that
    // is waiting.
    f.Animations.Hold = true;
    f.Post(N::GoodGuyPlayedBone, f.State());
    f.Loop.RunFrames(1);
    ASSERT_EQ(f.Animations.Played, (Strings {"Layout@7 5 true false"}));
    // Two were queued and one has started; the count leaves out the one that is playing.
    ASSERT_EQ(f.Queue.Count(), 1u);
    // Set back before the clear, so the two animations it makes can complete. The earlier two keep
    // the hold they were made with.
    f.Animations.Hold = false;

    f.Post(N::ClearGame, std::nullopt);
    EXPECT_TRUE(f.Animations.Animations[0]->Canceled()) << "the playing one";
    EXPECT_TRUE(f.Animations.Animations[1]->Canceled()) << "the waiting one";
    // These are the two that the clear itself made, so the canceling comes before the queueing;
    // the other way round they would be lost too.
    EXPECT_EQ(f.Queue.Count(), 2u);
    // The first entry is from before the clear. "ResetHUD@7 2" is missing because it was canceled
    // while it waited.
    EXPECT_EQ(f.PlayAll(), (Strings {"Layout@7 5 true false", "ClearGame", "ResetHUD@none 7"}));
}

TEST(GameAnimationTriggers, QueuesEveryEventBeforeTheControllerRecordsIt)
{
    TriggersFixture f;
    f.LoadTurn();
    // Whenever an animation is made, the event it shows must not be in the turn record yet.
    Strings recordedWhenMade;
    // Guards against an empty pass: had no deal been made, the list of recorded keys would stay
    // empty and the last check would hold for nothing.
    bool dealMade = false;
    // Copies the recorded keys at the moment the deal animation is requested, which falls inside
    // the handling of the notification.
    f.Animations.OnMade = [&](const std::string& description) {
        if (!description.starts_with("Deal@"))
            return;
        dealMade = true;
        recordedWhenMade = f.RecordedKeys();
    };
    // The controller works on the same turn, match and trail as the fixture, so its recording
    // shows in RecordedKeys.
    GameController controller(*f.Game, f.GameTurnBloc, f.CurrentMatch, f.Interstitials, f.PublishStatusBloc,
        f.Reloader, &f.Trail, f.Match->Uuid());
    controller.StartGame();
    f.Loop.RunFor(0.2s); // the controller deals after its quiet period
    // Shows that the deal does get recorded in the end, so its absence in the earlier copy is a
    // matter of order.
    ASSERT_TRUE(std::ranges::count(f.RecordedKeys(), GameEventType::HandDealt)) << "the deal is recorded";
    ASSERT_TRUE(dealMade);
    EXPECT_FALSE(std::ranges::count(recordedWhenMade, GameEventType::HandDealt))
        << "the deal is queued before it is recorded";
    controller.Dispose();
}

TEST(GameAnimationTriggers, DisposingStopsListeningAndEmptiesTheQueue)
{
    TriggersFixture f;
    // Held, so the first of the three animations is still playing when the triggers are disposed.
    f.Animations.Hold = true;
    f.Post(N::HandDealt, f.State());
    f.Loop.RunFrames(1);
    f.Triggers.Dispose();
    EXPECT_FALSE(f.Triggers.IsListening());
    // Disposing clears the waiting animations, and the loop below shows that the playing one is
    // canceled as well.
    EXPECT_EQ(f.Queue.Count(), 0u);
    for (const auto& animation : f.Animations.Animations)
        EXPECT_TRUE(animation->Canceled());
    f.Post(N::GoodGuyPlayedBone, f.State());
    // The three come from the deal (layout, deal and HUD reset); the notification posted after
    // disposing added none.
    EXPECT_EQ(f.Animations.Made.size(), 3u);
}

TEST(GameAnimationFactory, BuildsEveryAnimationThatTheTriggersAskFor)
{
    // This is the real factory, given an empty game state. The animations are built but not run,
    // so the test shows that each method returns one and not what it draws.
    GameAnimationFactory make;
    GameData data;
    // One entry for each method the recording factory overrides; a new factory method needs a new
    // entry here to be covered.
    const std::shared_ptr<GameAnimation> built[] = {
        make.Layout(data, IGameAnimationFactory::LayoutFlags {}, true, false),
        make.ResetHUD(std::nullopt, IGameAnimationFactory::HUDFlags::All),
        make.Juicebox(IGameAnimationFactory::JuiceboxType::Pass),
        make.ShowBoneyard(true),
        make.ShowHUD(true),
        make.Pause(0.5s),
        make.ShowBonesOnBoard(data),
        make.Deal(data),
        make.ClearBoard(data),
        make.Domino(data, true),
        make.LockedRound(data, false, "Ada"),
        make.PlayerScored(data, 10, 20, true),
        make.DrawBoneWithoutFlip("63"),
        make.ShowGameOver(),
        make.ShowQuitOrExpired(),
        make.BlitzIntro(),
        make.ClearGame(),
    };
    // The index in the message tells which entry of the list came back null.
    for (size_t i = 0; i < std::size(built); ++i)
        EXPECT_NE(built[i], nullptr) << i;
}

} // namespace
} // namespace Kavelo::Testing
