#include "Engine/Scene/Node.h"
#include "Flow/Touch/GameTouchHandler.h"
#include "FlowFixture.h"
#include "UI/AnimationQueue/AnimationQueue.h"
#include "UI/AnimationQueue/PauseAnimation.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViewTemplate.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/Draggable.h"
#include "UI/Game/PlayIndicator.h"
#include "UI/Game/PlayerHandDragHandler.h"
#include "UI/Game/PlayersHand.h"
#include "UI/Views/GameViewRefs.h"

#include <gtest/gtest.h>

namespace Kavelo::Testing {
namespace {

using PS = PublishStatusBloc;

BoneViews& BuiltBoneSet(Node& parent)
{
    BuildBoneSet(parent);
    return *parent.GetComponent<BoneViews>();
}

struct TouchFixture : FlowFixture {
    TouchFixture() : FlowFixture(Casual())
    {
        Game->GameData.IsGoodGuysTurn = true;
        Game->GameData.Step = 3;
    }
    Node Root;
    Node& Bones = Root.AddChild(std::make_unique<Node>("Bones"));
    BoneViews& Views = BuiltBoneSet(Bones);
    PlayersHand& Hand = Root.AddComponent<PlayersHand>(Bones, Views);
    PlayerHandDragHandler& DragHandler = Root.AddComponent<PlayerHandDragHandler>(Hand);
    GameViewRefs Refs;
    GameTouchHandler Handler {
        *Game, Refs, CurrentMatch, &Trail, PublishStatusBloc, GameTurnBloc, DragHandler};
};

TEST(GameTouchHandler, RefusesTouchWhilePublishingAndAfterAnErrorUntilPublished)
{
    TouchFixture f;
    EXPECT_FALSE(f.Handler.PreventTouch());
    const struct {
        std::shared_ptr<const PS::Event> Event;
        bool Prevented;
    } steps[] = {
        {std::make_shared<PS::PublishStarted>(4), true},
        {std::make_shared<PS::PublishFailed>(4, std::make_exception_ptr(InvalidOperationException("x"))),
            true},
        {std::make_shared<PS::PublishStarted>(5), true},
        {std::make_shared<PS::PublishCompleted>(5), false},
    };
    for (const auto& step : steps) {
        f.PublishStatusBloc.PushEvent(step.Event);
        EXPECT_EQ(f.Handler.PreventTouch(), step.Prevented) << step.Event->ToString();
    }
    f.Handler.Dispose();
    f.PublishStatusBloc.PushEvent(std::make_shared<PS::PublishStarted>(6));
    EXPECT_FALSE(f.Handler.PreventTouch()) << "a disposed handler no longer hears the publish status";
}

TEST(GameTouchHandler, RefusesTouchOutOfTurnOrAfterTheGame)
{
    TouchFixture f;
    f.Game->GameData.IsGoodGuysTurn = false;
    EXPECT_TRUE(f.Handler.PreventTouch());
    f.Game->GameData.IsGoodGuysTurn = true;
    f.Game->GameData.IsOver = true;
    EXPECT_TRUE(f.Handler.PreventTouch());
}

TEST(GameTouchHandler, ABoneHeldWhenTheTableStartsToMoveGoesBackToTheHandUnplayed)
{
    using N = NotificationType;
    // Released by the player, the held bone opens the round; held on when the queue starts, it must
    // go back to the hand although turning drag-out off ends the drag as a release.
    for (const bool queueStartsMidDrag : {false, true}) {
        SCOPED_TRACE(queueStartsMidDrag ? "queue starts mid-drag" : "released");
        TouchFixture f;
        f.Game->NewGame();
        f.Game->GameData.IsGoodGuysTurn = true;
        f.Game->MustPlayHighestBoneThisTurn = false;
        ASSERT_TRUE(f.Game->GameData.Board.IsEmpty());
        Node& indicatorNode = f.Root.CreateChild("PlayIndicator");
        PlayIndicator& indicator = indicatorNode.AddComponent<PlayIndicator>(f.Views);
        f.Refs.Assign({.BoneViews = &f.Views, .PlayIndicator = &indicator});
        f.Handler.SetBoneViewsDraggable(true);
        ASSERT_TRUE(f.DragHandler.IsDragOutEnabled());

        const Bone bone = GameData::HighestBoneForPlayer(f.Game->GameData.GoodGuy);
        BoneView& view = *f.Views.BoneViewForBone(bone);
        const Vec2 press {5000, 5000}; // away from every other bone, above the hand
        view.Owner().SetWorldPosition(press);
        NotificationSpy spy;
        f.DragHandler.OnBeginDrag({.Position = press, .PressPosition = press});
        f.DragHandler.OnDrag({.Position = press + Vec2 {0, 40}, .PressPosition = press});
        ASSERT_EQ(f.Handler.DraggedBoneView(), &view);
        ASSERT_EQ(f.DragHandler.DraggingBone(), view.Draggable()) << "the hand holds the drag";
        indicatorNode.SetActive(true); // as over an open end of the board

        AnimationQueue queue(f.Refs);
        if (queueStartsMidDrag) {
            queue.Add(std::make_shared<PauseAnimation>(Seconds(0.5)));
            f.Loop.RunFrames(1);
            ASSERT_TRUE(queue.IsPlaying());
            EXPECT_EQ(spy.Count(N::GoodGuyDroppedBone), 1);
            EXPECT_EQ(spy.Count(N::GoodGuyPlayedBone), 0);
            EXPECT_TRUE(f.Game->GameData.GoodGuy.Bones.Contains(bone));
            EXPECT_TRUE(f.Game->GameData.Board.IsEmpty());
            EXPECT_EQ(f.Handler.DraggedBoneView(), nullptr) << "the drag has ended";
            EXPECT_FALSE(view.Draggable()->IsDragging());
            EXPECT_FALSE(f.DragHandler.IsDragOutEnabled());
            EXPECT_FALSE(indicatorNode.ActiveSelf()) << "no drop target is shown for a bone back in the hand";
            // The finger lifting afterwards plays nothing either.
            f.DragHandler.OnEndDrag({.Position = press + Vec2 {0, 40}, .PressPosition = press});
            EXPECT_EQ(spy.Count(N::GoodGuyPlayedBone), 0);
        } else {
            f.DragHandler.OnEndDrag({.Position = press + Vec2 {0, 40}, .PressPosition = press});
            EXPECT_EQ(spy.Count(N::GoodGuyPlayedBone), 1);
            EXPECT_EQ(spy.Count(N::GoodGuyDroppedBone), 0);
            EXPECT_FALSE(f.Game->GameData.GoodGuy.Bones.Contains(bone));
            EXPECT_FALSE(indicatorNode.ActiveSelf());
        }
    }
}

} // namespace
} // namespace Kavelo::Testing
