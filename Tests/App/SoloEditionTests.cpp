/*
 * Plays the solo edition as a player would: a finger taps and drags on the drawn screen, frames
 * run on a test loop, and the game's data is read back to see what came of it. The first test
 * follows the life of the root object, of which only one may exist at a time. The second carries a
 * saved match from one run to the next through a preferences store that both runs share. Actions
 * are followed by frames, since their effects show up as the loop runs.
 */
#include "App/SoloAppLifetimeScope.h"
#include "App/SoloGameLifetimeScope.h"
#include "EditionFixture.h"
#include "Flow/Setup/GameSetup.h"
#include "Game/Rules/Game.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Solo/UI/ContinueGameModal.h"
#include "UI/Game/BoardView.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViews.h"

#include <gtest/gtest.h>

namespace Kavelo::Testing {
namespace {

using namespace std::chrono_literals;

SoloAppLifetimeScope& Root(Edition& edition)
{
    // The cast is unchecked, so it holds only for an edition that CreateSoloEdition built.
    return static_cast<SoloAppLifetimeScope&>(edition);
}

/// Runs frames until the condition holds, at most for the time given; whether it came to hold.
bool RunUntil(EditionMachine& machine, const std::function<bool()>& condition, Seconds limit = 20s)
{
    // Time is counted as 1/60 s per frame instead of being read from a clock, so the default limit
    // of 20 s is about 1200 frames. A condition that already holds costs no frame.
    for (Seconds waited {0}; waited < limit; waited += Seconds(1.0 / 60)) {
        if (condition())
            return true;
        machine.Stage.Loop.RunFrames(1);
    }
    // One last look, for a condition that came true in the final frame.
    return condition();
}

std::string Texts(const Finger& finger)
{
    // Quotes keep texts with spaces apart when a failed tap prints what was on the screen.
    std::string joined;
    for (const auto& text : finger.VisibleTexts())
        joined += "\"" + text + "\" ";
    return joined;
}

/// A bone of the local player that the rules let him play now; nothing when he must draw or pass.
std::optional<Bone> PlayableBone(const Game& game)
{
    const GameData& data = game.GameData;
    // An empty board has no head to match, so the opening bone is GameData's choice of the highest
    // one.
    if (data.Board.IsEmpty())
        return GameData::HighestBoneForPlayer(data.GoodGuy);
    // The first fit in hand order wins; a match with the head on one of the four sides is enough.
    for (const Bone bone : data.GoodGuy.Bones)
        for (auto side : {BranchSide::West, BranchSide::East, BranchSide::North, BranchSide::South})
            if (bone.MatchesHead(data.Board.HeadAtBranchSide(side)))
                return bone;
    return std::nullopt;
}

TEST(SoloAppLifetimeScope, OnlyOneRootLivesAtATimeAndAnotherMayFollowIt)
{
    MemoryPreferences preferences;
    EditionMachine machine(preferences);
    // The notification center is shared by the whole process, so the counts are taken before a
    // root exists and compared after it is gone, without assuming that they start at zero.
    const size_t gameOverListeners = NotificationCenter::Instance().ListenerCount(NotificationType::GameOver);
    const size_t hudListeners =
        NotificationCenter::Instance().ListenerCount(NotificationType::GameHUDShouldShow);

    auto first = CreateSoloEdition(machine.Ports());
    ASSERT_TRUE(first->TableViews()) << "the game scene loads with the root";
    EXPECT_TRUE(Root(*first).AppStateLogger.Flush().find("APP LAUNCHED") != std::string::npos);
    EXPECT_EQ(machine.Stage.Stage.TargetFrameRate(), 60);
    EXPECT_EQ(machine.Stage.Stage.RenderFrameInterval(), 60) << "no match is loaded yet";

    // ADD_FAILURE is reached only if nothing was thrown; an exception of another type leaves the
    // block and fails the test as well.
    try {
        auto second = CreateSoloEdition(machine.Ports());
        ADD_FAILURE() << "a second root was built";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "More than one AppLifetimeScope objects should not be instantiated");
    }
    // The first keeps its scene and its process-wide hooks.
    EXPECT_EQ(AudioHaptics::Instance(), &Root(*first).AudioHaptics);
    // Two frames let deferred work from the refused attempt run before the canvas is counted. The
    // one child is the first root's scene.
    machine.Stage.Loop.RunFrames(2);
    EXPECT_TRUE(first->TableViews());
    EXPECT_EQ(machine.Stage.Stage.Canvas().ChildCount(), 1u);

    first.reset();
    // The frame gives removals that wait for the loop a chance to happen before the checks.
    machine.Stage.Loop.RunFrames(1);
    EXPECT_EQ(AudioHaptics::Instance(), nullptr);
    EXPECT_EQ(machine.Stage.Stage.Canvas().ChildCount(), 0u) << "the scene went with its root";
    EXPECT_EQ(NotificationCenter::Instance().ListenerCount(NotificationType::GameOver), gameOverListeners);
    EXPECT_EQ(
        NotificationCenter::Instance().ListenerCount(NotificationType::GameHUDShouldShow), hudListeners);

    // Building once more shows that neither the refused attempt nor the destroyed root still
    // blocks a new one.
    auto again = CreateSoloEdition(machine.Ports());
    EXPECT_TRUE(again->TableViews());
    EXPECT_EQ(AudioHaptics::Instance(), &Root(*again).AudioHaptics);
}

TEST(SoloEdition, PlaysAComputerMatchAndOffersToContinueItAfterARestart)
{
    // Declared outside the block so that it outlives the first machine and edition and can be
    // handed to the second.
    MemoryPreferences preferences;
    std::string matchUuid;
    int savedStep = 0;
    {
        EditionMachine machine(preferences);
        auto edition = CreateSoloEdition(machine.Ports());
        SoloAppLifetimeScope& root = Root(*edition);
        Finger finger(machine);
        machine.Stage.Loop.RunFor(1s);

        // The main menu, then the options of Fives.
        ASSERT_TRUE(finger.Tap("Fives")) << Texts(finger);
        machine.Stage.Loop.RunFor(1s);
        ASSERT_TRUE(finger.Tap("Start")) << Texts(finger);
        GameSetup& setup = root.Game()->GameSetup;
        // The game is dereferenced below, so the test has to stop here while there is none.
        ASSERT_TRUE(RunUntil(machine, [&] { return setup.Game() != nullptr; }))
            << "no computer match started";
        ASSERT_TRUE(root.MatchBloc.CurrentMatch().IsSomething());
        EXPECT_EQ(machine.Stage.Stage.RenderFrameInterval(), 1) << "a match shows every frame";
        matchUuid =
            root.MatchBloc.CurrentMatch().Map([](const MatchRef& m) { return m->Uuid(); }).GetOrElse("");

        // The deal plays, and the computer may open the round.
        const Game& game = *setup.Game();
        const AnimationQueue& queue = *edition->Animations();
        // The order of these waits matters: cards dealt, then an animation seen to start, then the
        // queue idle. Waiting only for an idle queue could succeed before the deal had begun to
        // play.
        ASSERT_TRUE(RunUntil(machine, [&] { return game.GameData.Step > 0; })) << "nothing was dealt";
        ASSERT_TRUE(RunUntil(
            machine, [&] { return queue.IsPlaying(); }, 1s))
            << "the deal is not shown";
        ASSERT_TRUE(RunUntil(machine, [&] {
            return !queue.IsPlaying() && game.GameData.IsGoodGuysTurn && !game.GameData.IsOver;
        })) << "the deal never gave the player the turn";
        ASSERT_GT(game.GameData.GoodGuy.Bones.Count(), 0) << "nothing was dealt";

        // A playable bone, dragged from the hand onto the board.
        const auto bone = PlayableBone(game);
        ASSERT_TRUE(bone) << "the player has nothing to play in this deal";
        // Plain copies, because game refers to the live object that the drag is about to change.
        const int handBefore = game.GameData.GoodGuy.Bones.Count();
        const int stepBefore = game.GameData.Step;
        const BoneView* view = edition->TableViews()->BoneViews()->BoneViewForBone(*bone);
        ASSERT_TRUE(view);
        // Both ends are screen positions of drawn views, so the move goes through input handling
        // instead of being made on the game directly.
        finger.Drag(finger.ScreenCenter(view->Owner()),
            finger.ScreenCenter(edition->TableViews()->BoardView()->Owner()));
        ASSERT_TRUE(RunUntil(
            machine, [&] { return !game.GameData.GoodGuy.Bones.Contains(*bone); }, 2s))
            << "the bone " << bone->Key() << " was not played";
        EXPECT_EQ(game.GameData.GoodGuy.Bones.Count(), handBefore - 1);
        EXPECT_FALSE(game.GameData.Board.IsEmpty());

        // The step is saved on the device.
        ASSERT_TRUE(RunUntil(machine, [&] {
            // A missing record counts as step 0. RunUntil returns without another frame once the
            // condition holds, so savedStep is the step of the record that met it.
            const auto saved = preferences.GetString(SoloSavedGameManager::SavedGameKey);
            savedStep = saved ? ParseJson(*saved).value("step", 0) : 0;
            return savedStep > stepBefore;
        })) << "the move was not saved";
        EXPECT_EQ(
            ParseJson(*preferences.GetString(SoloSavedGameManager::SavedGameKey)).value("match_uuid", ""),
            matchUuid);
    }

    // The next launch offers to go on with it once a variant is picked.
    EditionMachine machine(preferences);
    // The first root was destroyed at the end of the block above, which must happen before another
    // can be built.
    auto edition = CreateSoloEdition(machine.Ports());
    Finger finger(machine);
    machine.Stage.Loop.RunFor(1s);
    ASSERT_TRUE(finger.Tap("Fives")) << Texts(finger);
    machine.Stage.Loop.RunFor(1s);
    EXPECT_TRUE(Root(*edition).Game()->Menus.ContinueModal.IsOpen());
    ASSERT_TRUE(finger.Tap("Continue")) << Texts(finger);
    ASSERT_TRUE(RunUntil(machine, [&] { return Root(*edition).Game()->GameSetup.Game() != nullptr; }));
    // Both the uuid and the step must equal those noted before the restart; that tells a resumed
    // match from a newly dealt one.
    const auto match = Root(*edition).MatchBloc.CurrentMatch();
    EXPECT_EQ(match.Map([](const MatchRef& m) { return m->Uuid(); }).GetOrElse(""), matchUuid);
    EXPECT_EQ(match.Map([](const MatchRef& m) { return m->Step(); }).GetOrElse(0), savedStep);
}

} // namespace
} // namespace Kavelo::Testing
