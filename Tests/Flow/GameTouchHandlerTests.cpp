#include "Engine/Scene/Node.h"
#include "Flow/Touch/GameTouchHandler.h"
#include "FlowFixture.h"
#include "UI/Game/BoneViewTemplate.h"
#include "UI/Game/BoneViews.h"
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

} // namespace
} // namespace Kavelo::Testing
