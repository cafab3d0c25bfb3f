/*
 * Drives the animation queue frame by frame with probes that count their hooks, and checks when
 * animations start, end, time out or are cancelled. An animation is added to the queue, started by
 * one of its updates, and plays until it reports or is cancelled; only a later update moves on or
 * announces that the run is over. That is why most checks sit between single frames. Time comes
 * from the fixture's loop, so fifteen seconds pass without waiting, and warnings land in a capture
 * that the tests read back. The last tests look at the animation base class, the step announcement
 * and the pause.
 */
#include "Engine/EngineFakes.h"
#include "Game/GameData.h"
#include "UI/AnimationQueue/AnimationQueue.h"
#include "UI/AnimationQueue/DataDependentGameAnimation.h"
#include "UI/AnimationQueue/PauseAnimation.h"
#include "UI/Views/GameViewRefs.h"

#include <gtest/gtest.h>
#include <optional>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

/// An animation that the test ends by hand, or at once when it runs; it counts its hooks.
class ProbeAnimation : public GameAnimation {
public:
    explicit ProbeAnimation(bool completeInRun = false) : _completeInRun(completeInRun) { }
    // Opens the protected Complete to the tests, so that they can also report twice, too late or
    // without a start.
    void Finish() { Complete(); }

    /// Runs at the start of Run, before the animation touches itself again.
    std::function<void()> During;
    int Runs = 0;
    int Cancels = 0;
    int Completions = 0;

protected:
    void Run(GameViewRefs&) override
    {
        if (During)
            During();
        // Counting after During is what gives the hook its worth: if During made the queue drop
        // its last reference to this animation, this line would write to a destroyed object.
        ++Runs;
        if (_completeInRun)
            Complete();
    }
    void OnCancel() override { ++Cancels; }
    void OnComplete() override { ++Completions; }

private:
    bool _completeInRun;
};

/// Named like the deal, which the queue expects only once at a time.
class DealGameAnimation final : public ProbeAnimation { };

class SnapshotAnimation final : public DataDependentGameAnimation {
public:
    explicit SnapshotAnimation(std::optional<GameData> gameData)
        : DataDependentGameAnimation(std::move(gameData))
    {
    }

protected:
    void Run(GameViewRefs&) override { Complete(); }
    void OnCancel() override { }
};

// Members are destroyed in reverse order, so the subscriptions, whose callbacks capture this, end
// first, and the queue goes before the Refs it was built with. The fixture must stay where it was
// created for the same reason: the callbacks and Queue point into it.
struct QueueFixture : StageFixture {
    RemoteCapture Warnings;
    GameViewRefs Refs;
    // Optional so that a test can destroy the queue while the rest of the fixture lives on. After
    // Held.reset() the reference Queue dangles and must not be used.
    std::optional<AnimationQueue> Held {std::in_place, Refs};
    AnimationQueue& Queue = *Held;
    int RunsStarted = 0;
    int RunsCompleted = 0;
    // The events are static, shared by all queues, so the counters would also count the runs of
    // another queue alive at the same time.
    Subscription StartedSubscription = AnimationQueue::OnQueueStarted.Subscribe([this] { ++RunsStarted; });
    Subscription CompletedSubscription =
        AnimationQueue::OnQueueCompleted.Subscribe([this] { ++RunsCompleted; });

    std::shared_ptr<ProbeAnimation> Add(bool completeInRun = false)
    {
        auto animation = std::make_shared<ProbeAnimation>(completeInRun);
        Queue.Add(animation);
        return animation;
    }
    void Frame(Seconds length = Seconds(1.0 / 60)) { Loop.RunFrames(1, length); }
};

} // namespace

TEST(AnimationQueue, PlaysOneAnimationAtATimeAndStartsAtMostOneAFrame)
{
    QueueFixture fixture;
    auto first = fixture.Add(true);
    auto second = fixture.Add();
    EXPECT_EQ(first->Runs, 0); // nothing starts before the queue's next update

    fixture.Frame();
    EXPECT_TRUE(first->Completed());
    EXPECT_EQ(second->Runs, 0); // the first completed inside its start, which still used up the frame
    EXPECT_TRUE(fixture.Queue.IsPlaying());

    fixture.Frame();
    EXPECT_EQ(second->Runs, 1);
    // A further frame with nothing reported must neither replace nor restart the animation.
    fixture.Frame();
    EXPECT_EQ(fixture.Queue.CurrentAnimation(), second.get()); // it plays until it reports
    second->Finish();
    // Finish alone does not end the run: the queue announces that from its next update, once it
    // finds nothing left to play.
    EXPECT_EQ(fixture.RunsCompleted, 0);

    fixture.Frame();
    EXPECT_FALSE(fixture.Queue.IsPlaying());
    EXPECT_EQ(fixture.RunsStarted, 1);
    EXPECT_EQ(fixture.RunsCompleted, 1);
    fixture.Frame(); // at rest, nothing more is announced
    EXPECT_EQ(fixture.RunsCompleted, 1);
    EXPECT_TRUE(fixture.Warnings.Records.empty());
}

TEST(AnimationQueue, AnimationsAddedDuringARunJoinIt)
{
    QueueFixture fixture;
    fixture.Add(true);
    fixture.Frame();
    fixture.Add(true); // queued before the queue found itself empty
    fixture.Frame();
    // The first frame started and ended the first animation, the second frame did the same for the
    // other one, and only this third update finds the queue empty and closes the single run.
    fixture.Frame();
    EXPECT_EQ(fixture.RunsStarted, 1);
    EXPECT_EQ(fixture.RunsCompleted, 1);

    auto later = fixture.Add(true); // a new run
    fixture.Frame();
    EXPECT_TRUE(later->Completed());
    EXPECT_EQ(fixture.RunsStarted, 2);
}

// The limit is measured in game time from the animation's start. Thirty seconds at time scale 0
// add nothing, 14.9 s stay below the limit, and another 0.2 s make 15.1 s, just past it.
TEST(AnimationQueue, CancelsAnAnimationThatOutlastsFifteenSecondsOfGameTime)
{
    QueueFixture fixture;
    auto stuck = fixture.Add();
    auto next = fixture.Add();
    fixture.Frame();

    // While the game is paused, game time stands still and so does the guard.
    fixture.Loop.Loop.SetTimeScale(0);
    fixture.Loop.RunFor(30s);
    EXPECT_FALSE(stuck->Canceled());
    fixture.Loop.Loop.SetTimeScale(1);

    fixture.Loop.RunFor(14.9s);
    EXPECT_FALSE(stuck->Canceled());
    fixture.Loop.RunFor(0.2s);
    EXPECT_TRUE(stuck->Canceled());
    EXPECT_EQ(stuck->Cancels, 1);
    EXPECT_FALSE(stuck->Completed());
    ASSERT_EQ(fixture.Warnings.Types(), std::vector<std::string> {"Animation Timeout"});
    // The detail names the animation that got stuck and then those still waiting, here the one
    // probe called next.
    EXPECT_EQ(fixture.Warnings.Records[0].Detail, "current:ProbeAnimation inQ:ProbeAnimation");
    EXPECT_EQ(fixture.Warnings.Records[0].Origin, "AnimationQueue");

    // A late report of the cancelled animation changes nothing; the queue has moved on.
    stuck->Finish();
    EXPECT_EQ(stuck->Completions, 0);
    // The 0.2 s that brought the timeout span several frames, enough for the queue to have started
    // the next animation already.
    EXPECT_EQ(next->Runs, 1);
    next->Finish();
    fixture.Frame();
    EXPECT_EQ(fixture.RunsCompleted, 1);
}

TEST(AnimationQueue, GuardsAnAnimationStartedAtTheVeryBeginningOfGameTime)
{
    QueueFixture fixture;
    auto stuck = fixture.Add();
    // A frame of no length still updates the queue but leaves the clock at 0. A start time of 0
    // must therefore count as a real start and not as "nothing is playing", or the guard would
    // never fire here.
    fixture.Frame(0s); // starts at game time 0
    ASSERT_EQ(stuck->Runs, 1);
    fixture.Loop.RunFor(15.1s);
    EXPECT_TRUE(stuck->Canceled());
}

TEST(AnimationQueue, CancelAllEndsTheRunUnlessAnimationsFollowAtOnce)
{
    {
        QueueFixture fixture;
        auto playing = fixture.Add();
        auto waiting = fixture.Add();
        fixture.Frame();
        // CancelAll empties the queue at once, but the end of the run is announced only by the
        // next update, which leaves room for the second case below.
        fixture.Queue.CancelAll();
        EXPECT_EQ(playing->Cancels, 1);
        EXPECT_TRUE(waiting->Canceled());
        EXPECT_EQ(waiting->Cancels, 0); // it never started, so it has nothing to stop
        EXPECT_EQ(fixture.Queue.Count(), 0u);
        fixture.Frame();
        EXPECT_EQ(fixture.RunsCompleted, 1);
        EXPECT_EQ(waiting->Runs, 0);
    }
    {
        QueueFixture fixture;
        fixture.Add();
        fixture.Frame();
        fixture.Queue.CancelAll();
        // Added before the next update, this one keeps the queue from finding itself empty, so the
        // old run goes on: one start, no completion.
        auto clearing = fixture.Add();
        fixture.Frame();
        EXPECT_EQ(clearing->Runs, 1);
        EXPECT_EQ(fixture.RunsStarted, 1);
        EXPECT_EQ(fixture.RunsCompleted, 0);
    }
}

TEST(AnimationQueue, ThePlayingAnimationMayClearTheQueueFromItsOwnRun)
{
    QueueFixture fixture;
    auto clearing = fixture.Add();
    auto waiting = fixture.Add();
    clearing->During = [&] { fixture.Queue.CancelAll(); };
    std::weak_ptr<ProbeAnimation> watch = clearing;
    // Gives up the test's own reference, so from here on the queue alone decides how long the
    // animation lives, and the weak pointer can tell when it lets go.
    clearing.reset();
    fixture.Frame();
    ASSERT_FALSE(watch.expired()); // it is still running its start
    EXPECT_EQ(watch.lock()->Runs, 1);
    EXPECT_TRUE(waiting->Canceled());
    fixture.Frame();
    // The queue held on to the cancelled animation until this later update, when its Run had long
    // returned.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(fixture.RunsCompleted, 1);
}

TEST(AnimationQueue, CancelsEverythingWhenItGoesAway)
{
    QueueFixture fixture;
    auto playing = fixture.Add();
    auto waiting = fixture.Add();
    fixture.Frame();
    fixture.Held.reset();
    EXPECT_TRUE(playing->Canceled());
    EXPECT_TRUE(waiting->Canceled());
    playing->Finish(); // reports to nobody
    EXPECT_EQ(playing->Completions, 0);
    // A frame after the queue's end shows that the loop no longer calls into it.
    fixture.Frame();
}

TEST(AnimationQueue, WarnsOfTooManyAnimationsButQueuesThemAll)
{
    QueueFixture fixture;
    // The check looks at the number waiting before the new one joins. No frame runs here, so
    // nothing leaves: the 201st finds 200 and passes, the 202nd finds 201 and draws the warning,
    // which quotes that 201.
    for (int i = 0; i < 201; ++i)
        fixture.Add();
    EXPECT_TRUE(fixture.Warnings.Records.empty()); // the 201st joined exactly 200 waiting
    fixture.Add();
    ASSERT_EQ(fixture.Warnings.Types(), std::vector<std::string> {"Too many animations queued"});
    EXPECT_EQ(fixture.Warnings.Records[0].Detail, "201 - ProbeAnimation");
    EXPECT_EQ(fixture.Queue.Count(), 202u);
}

TEST(AnimationQueue, WarnsOfASecondDealWhileOneIsWaiting)
{
    QueueFixture fixture;
    fixture.Queue.Add(std::make_shared<DealGameAnimation>());
    fixture.Frame(); // the first deal plays: it is no longer waiting
    fixture.Queue.Add(std::make_shared<DealGameAnimation>());
    EXPECT_TRUE(fixture.Warnings.Records.empty());

    fixture.Add();
    // Now a deal really is waiting, behind the one that plays. The detail lists what waited before
    // this one joined, a deal and a probe; with the newcomer that makes the count of 3, in which
    // the playing deal has no part.
    fixture.Queue.Add(std::make_shared<DealGameAnimation>());
    ASSERT_EQ(fixture.Warnings.Types(), std::vector<std::string> {"Duplicate DealGameAnimation"});
    EXPECT_EQ(fixture.Warnings.Records[0].Detail, "DealGameAnimation,ProbeAnimation");
    EXPECT_EQ(fixture.Queue.Count(), 3u);
}

TEST(AnimationQueue, AdvancesOneUpdateForEachTriggerInStepMode)
{
    QueueFixture fixture;
    fixture.Queue.SetStepMode(true);
    auto first = fixture.Add(true);
    auto second = fixture.Add(true);
    fixture.Loop.RunFrames(5);
    EXPECT_EQ(first->Runs, 0);
    fixture.Queue.Trigger();
    // Five frames but one trigger: the first of them uses it up, and the second animation has to
    // wait for a trigger of its own.
    fixture.Loop.RunFrames(5);
    EXPECT_TRUE(first->Completed());
    EXPECT_EQ(second->Runs, 0);
    fixture.Queue.Trigger();
    fixture.Frame();
    EXPECT_TRUE(second->Completed());
}

TEST(AnimationQueue, WritesItsDebugLinesOnlyWhenAsked)
{
    QueueFixture fixture;
    fixture.Add(true);
    // Two frames cover a whole run, the first to start and finish the animation and the second to
    // find the queue empty, so silence here means that none of those steps wrote a line.
    fixture.Loop.RunFrames(2);
    EXPECT_TRUE(fixture.Loop.Console.Lines.empty());

    fixture.Queue.SetLogging(true);
    fixture.Add(true);
    fixture.Loop.RunFrames(2);
    // The counts are those after each step: adding makes one waiting, starting takes it out and
    // leaves 0. The animation completes inside its start, so the line for its end follows
    // directly.
    EXPECT_EQ(fixture.Loop.Console.Lines,
        (std::vector<std::string> {"#AQ# Added: (1) ProbeAnimation", "#AQ# Queue Started",
            "#AQ# Start: (0) ProbeAnimation", "#AQ# Compl: ProbeAnimation", "#AQ# Queue Completed"}));
}

// Whichever end comes first wins. Completing again leaves a warning, while cancelling after
// completion, cancelling twice and completing after a cancel pass silently, which is why only two
// warnings are expected at the end.
TEST(GameAnimation, EndsExactlyOnce)
{
    RemoteCapture warnings;
    GameViewRefs refs;
    int reports = 0;
    auto countReport = [&](GameAnimation&) { ++reports; };

    ProbeAnimation completed;
    completed.Start(refs, countReport);
    completed.Finish();
    completed.Finish();
    completed.Cancel(); // too late: it has completed
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(completed.Completions, 1);
    EXPECT_FALSE(completed.Canceled());
    EXPECT_EQ(completed.Cancels, 0);

    ProbeAnimation canceled;
    canceled.Start(refs, countReport);
    canceled.Cancel();
    canceled.Cancel();
    canceled.Finish();
    EXPECT_EQ(canceled.Cancels, 1);
    EXPECT_FALSE(canceled.Completed());
    EXPECT_EQ(canceled.Completions, 0);
    EXPECT_EQ(reports, 1);

    ProbeAnimation unstarted;
    // There is no callback to report to before a start, so reports stays at 1, yet OnComplete
    // still runs.
    unstarted.Finish(); // reported, and still finished off
    EXPECT_EQ(unstarted.Completions, 1);
    EXPECT_EQ(warnings.Types(), (std::vector<std::string> {"Completed twice", "Completed without starting"}));
    EXPECT_EQ(warnings.Records[1].Origin, "ProbeAnimation");
}

TEST(DataDependentGameAnimation, AnnouncesTheStepOfItsSnapshot)
{
    QueueFixture fixture;
    std::vector<int> steps;
    auto subscription = DataDependentGameAnimation::OnGameAnimationCompleted.Subscribe(
        [&](int step) { steps.push_back(step); });
    GameData snapshot;
    snapshot.Step = 42;
    fixture.Queue.Add(std::make_shared<SnapshotAnimation>(snapshot));
    fixture.Queue.Add(std::make_shared<SnapshotAnimation>(std::nullopt));
    // Both animations complete in the frame that starts them, so four frames are more than the two
    // starts and the closing update need. The one without a snapshot has no step to announce.
    fixture.Loop.RunFrames(4);
    EXPECT_EQ(steps, std::vector<int> {42});
    EXPECT_EQ(fixture.RunsCompleted, 1);
}

TEST(PauseAnimation, HoldsTheQueueForItsTimeInGameTime)
{
    QueueFixture fixture;
    auto pause = std::make_shared<PauseAnimation>(0.5s);
    fixture.Queue.Add(pause);
    auto next = fixture.Add();
    fixture.Frame();
    fixture.Loop.Loop.SetTimeScale(0);
    fixture.Loop.RunFor(2s);
    EXPECT_FALSE(pause->Completed());
    fixture.Loop.Loop.SetTimeScale(1);
    // At scale 0 the two seconds counted for nothing, so the pause has run for about 0.45 s here
    // and passes its 0.5 s only with the next 0.1 s.
    fixture.Loop.RunFor(0.45s);
    EXPECT_FALSE(pause->Completed());
    fixture.Loop.RunFor(0.1s);
    EXPECT_TRUE(pause->Completed());
    fixture.Frame();
    EXPECT_EQ(next->Runs, 1);

    // Cancelled, it stops waiting and never reports.
    auto canceled = std::make_shared<PauseAnimation>(0.5s);
    fixture.Queue.Add(canceled);
    next->Finish();
    // Lets the queue leave the finished probe and start this pause, so that the cancel hits a
    // pause already counting. The second that follows is twice its length, long enough for a
    // leftover timer to show itself.
    fixture.Loop.RunFrames(2);
    fixture.Queue.CancelAll();
    fixture.Loop.RunFor(1s);
    EXPECT_TRUE(canceled->Canceled());
    EXPECT_FALSE(canceled->Completed());
}
