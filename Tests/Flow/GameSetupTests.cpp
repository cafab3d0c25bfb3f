/*
 * Tests how a loaded match becomes a running game: the setup hears the loader and the match,
 * builds the game, its controller and touch handler, and starts the controller after a wait. The
 * wait has a minimum time and also depends on the players' pictures, up to a limit. The tests move
 * the loader by hand and the clock in small steps, checking just before and just after each limit.
 * Anything that ends or replaces the match during the wait must keep the old start from happening.
 */
#include "Engine/Scene/Node.h"
#include "Flow/Controller/GameController.h"
#include "Flow/Setup/GameControllerFactory.h"
#include "Flow/Setup/GameSetup.h"
#include "Flow/Setup/GameTouchHandlerFactory.h"
#include "FlowFixture.h"
#include "Services/Avatars/IAvatarService.h"
#include "Tools/Bloc/Cubit.h"
#include "UI/Game/BoneViewTemplate.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/PlayerHandDragHandler.h"
#include "UI/Game/PlayersHand.h"
#include "UI/Views/GameViewRefs.h"

#include <chrono>
#include <gtest/gtest.h>

namespace Kavelo::Testing {
namespace {

using namespace std::chrono_literals;
using Loader = MatchLoaderBloc;

/// The loader's states, set by hand; the events pushed into it are kept.
class LoaderStates final : public GameSetup::LoaderBloc {
public:
    Observable<Loader::StatePtr> OnStateChanges() const override { return _states.OnStateChanges(); }
    Loader::StatePtr CurrentState() const override { return _states.CurrentState(); }
    // Keeps the event without acting on it, so asking for a reload changes no state until the test
    // sets one.
    void PushEvent(Loader::EventPtr event) override { Pushed.push_back(std::move(event)); }
    void Set(Loader::StatePtr state) { _states.Set(std::move(state)); }
    std::vector<Loader::EventPtr> Pushed;

private:
    // Wraps the cubit so that a test can emit whichever state it wants; it begins as NotLoaded.
    struct States final : Cubit<MatchLoaderBlocState> {
        States() : Cubit(std::make_shared<Loader::NotLoaded>()) { }
        void Set(StatePtr state) { Emit(std::move(state)); }
    } _states;
};

/// Pictures that are cached at once, or never.
class Avatars final : public IAvatarService {
public:
    // Set it before the load begins: its value is handed over when a caching call is made, so a
    // later change does not release a waiting one.
    bool Answer = true;
    SpriteRef PlaceholderSprite() const override { return nullptr; }
    Task<> CachePlayerSprite() override { return Cache(Answer, _never); }
    Task<SpriteRef> FetchPlayerSprite() override { return Fetch(); }
    Task<> CacheOpponentSprite(MatchOption) override { return Cache(Answer, _never); }
    Task<SpriteRef> FetchOpponentSprite(MatchOption) override { return Fetch(); }

private:
    // Static and with its arguments by value, so the coroutine keeps its own copies and does not
    // depend on the service object while it is suspended.
    static Task<> Cache(bool answer, CompletionSource<> never)
    {
        if (!answer)
            co_await never.GetTask();
    }
    static Task<SpriteRef> Fetch() { co_return nullptr; }
    CompletionSource<> _never;
};

// Builds the bones under the parent and returns the component found there. It is dereferenced
// without a check, so the build must have added it.
BoneViews& BuiltBoneSet(Node& parent)
{
    BuildBoneSet(parent);
    return *parent.GetComponent<BoneViews>();
}

struct SetupFixture : FlowFixture {
    // Loads an empty turn and then wires the setup. The setup does not listen until a frame later,
    // so a test has to run the loop before it expects a reaction.
    explicit SetupFixture(MatchRef match = Casual()) : FlowFixture(std::move(match))
    {
        LoadTurn();
        Setup.SetDependencies(
            ControllerFactory, TouchHandlerFactory, LoaderBloc, MatchBloc, Reloader, AvatarService, &Trail);
    }
    void Loaded() { LoaderBloc.Set(std::make_shared<Loader::Loaded>()); }
    // Names "m-2" as the match that is switched to; the match bloc itself is not changed by this,
    // which is what Show is for.
    void Switching() { LoaderBloc.Set(std::make_shared<Loader::Switching>("m-2")); }
    // Clears the old match before the new one is loaded, so the bloc passes through having no
    // match.
    void Show(MatchRef match)
    {
        MatchBloc.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
        MatchBloc.PushEvent(std::make_shared<MatchBloc::LoadNewMatch>(std::move(match)));
    }
    // Counts the controllers' own trail lines, so a start is still seen after its controller has
    // been disposed of.
    int Starts() const { return int(std::ranges::count(Trail.Lines, "GC: StartGame")); }
    // Checks for a controller first, because there is none before a load and after a switch.
    bool Started() const { return Setup.Controller() && Setup.Controller()->IsObserving(); }

    NotificationSpy Spy;
    Node Root;
    Node& Bones = Root.AddChild(std::make_unique<Node>("Bones"));
    BoneViews& Views = BuiltBoneSet(Bones);
    PlayersHand& Hand = Root.AddComponent<PlayersHand>(Bones, Views);
    PlayerHandDragHandler& DragHandler = Root.AddComponent<PlayerHandDragHandler>(Hand);
    GameViewRefs Refs;
    LoaderStates LoaderBloc;
    Avatars AvatarService;
    GameControllerFactory ControllerFactory {
        CurrentMatch, GameTurnBloc, Interstitials, PublishStatusBloc, &Trail};
    GameTouchHandlerFactory TouchHandlerFactory {
        Refs, CurrentMatch, GameTurnBloc, PublishStatusBloc, DragHandler, &Trail};
    GameSetup& Setup = Root.AddComponent<GameSetup>();
};

// Separates building from starting: the controller exists after one frame, but observes nothing
// until half a second has passed.
TEST(GameSetup, BuildsOneGameAndStartsItHalfASecondAfterTheLoadWhenThePicturesAreIn)
{
    SetupFixture f;
    f.Loaded();
    EXPECT_FALSE(f.Setup.IsGameLoaded()) << "the setup listens one frame after its injection";
    f.Loop.RunFrames(1);
    ASSERT_TRUE(f.Setup.IsGameLoaded());
    const GameController* controller = f.Setup.Controller();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->MatchUuid(), "m-1");
    EXPECT_EQ(std::string(f.Setup.Game()->GameData.MatchUuid.View()), "m-1");
    EXPECT_TRUE(f.Setup.TouchHandler());

    // More loader and match states while loading build nothing more.
    f.Loaded();
    f.MatchBloc.PushEvent(std::make_shared<MatchBloc::UpdateMatch>(Casual({.Updated = At(5)})));
    EXPECT_EQ(f.Setup.Controller(), controller);

    // Brings the wait to about 0.45 s, short of the half second; the next 0.1 s carries it past.
    f.Loop.RunFor(0.45s);
    EXPECT_FALSE(f.Started());
    f.Loop.RunFor(0.1s);
    EXPECT_TRUE(f.Started());
    EXPECT_EQ(f.Starts(), 1);
    EXPECT_TRUE(f.Trail.Contains("GameSetup: LoadGame: Pre-avatar fetch"));
    EXPECT_TRUE(f.Trail.Contains("GameSetup: LoadGame: Post-avatar fetch"));
    EXPECT_TRUE(f.Remote.Records.empty());
}

// With pictures that do not arrive, the half second is not enough and the five second limit
// applies: not started at 4.9 s, started at 5.1 s.
TEST(GameSetup, StartsWithoutThePicturesAfterFiveSecondsOfGameTime)
{
    SetupFixture f;
    f.AvatarService.Answer = false;
    f.Loaded();
    f.Loop.RunFor(4.9s);
    EXPECT_FALSE(f.Started());
    f.Loop.RunFor(0.2s);
    EXPECT_TRUE(f.Started());
    EXPECT_TRUE(f.Remote.Records.empty()) << "running out of time is no error";
}

// The switch comes at 0.2 s, inside the wait. Everything built is taken down at once, and the
// table and HUD are told to clear exactly once.
TEST(GameSetup, ASwitchDuringTheWaitClearsTheGameAndNothingStarts)
{
    SetupFixture f;
    f.Loaded();
    f.Loop.RunFor(0.2s);
    ASSERT_TRUE(f.Setup.Controller());
    f.Switching();
    EXPECT_FALSE(f.Setup.IsGameLoaded());
    EXPECT_FALSE(f.Setup.Controller());
    EXPECT_FALSE(f.Setup.TouchHandler());
    EXPECT_EQ(f.Spy.Count(NotificationType::ClearGame), 1);
    EXPECT_EQ(f.Spy.Count(NotificationType::GameHUDShouldHide), 1);
    EXPECT_TRUE(f.Trail.Contains("LIFECYCLE: GameTouchHandler Dispose"));
    EXPECT_TRUE(f.Trail.Contains("LIFECYCLE: GameController Dispose"));
    // Runs well past the half second, so a start left over from the dropped load would show up
    // here.
    f.Loop.RunFor(1s);
    EXPECT_EQ(f.Starts(), 0);
}

// Two loads overlap in time. The first begins at 0 s and would start at 0.5 s, the second begins
// at 0.2 s and is due at 0.7 s; the checks fall at about 0.6 s and 0.8 s.
TEST(GameSetup, ALoadStartsOnlyTheControllerThatItBuilt)
{
    SetupFixture f;
    f.Loaded();
    f.Loop.RunFor(0.1s);
    // Switched to another match while the first load waits; the second load begins at 0.2 s.
    f.Switching();
    f.Show(Casual({.Uuid = "m-2"}));
    f.Loop.RunFor(0.1s);
    f.Loaded();
    f.Loop.RunFrames(1);
    ASSERT_TRUE(f.Setup.Controller());
    EXPECT_EQ(f.Setup.Controller()->MatchUuid(), "m-2");

    f.Loop.RunFor(0.4s); // past the first load's wait, short of the second's
    EXPECT_EQ(f.Starts(), 0) << "the first load must not start the second load's controller";
    EXPECT_FALSE(f.Started());
    f.Loop.RunFor(0.2s);
    EXPECT_TRUE(f.Started());
    // One start in all: the second load's, with none from the first.
    EXPECT_EQ(f.Starts(), 1);
}

// A loaded state from the loader is not enough; the match's own status also decides whether a game
// is built.
TEST(GameSetup, WaitsForABlitzOpponentAndNeverLoadsACancelledMatch)
{
    {
        SetupFixture f(Blitz("b-1", MultiplayerMatchStatus::Loading));
        f.Loaded();
        f.Loop.RunFrames(1);
        EXPECT_FALSE(f.Setup.IsGameLoaded()) << "the blitz match still waits for its opponent";
        // The opponent's arrival comes as a match update while the loader stays loaded, so the
        // setup has to react to the match as well. No frame is run before the check.
        f.MatchBloc.PushEvent(
            std::make_shared<MatchBloc::UpdateMatch>(Blitz("b-1", MultiplayerMatchStatus::Open, 1)));
        EXPECT_TRUE(f.Setup.IsGameLoaded());
    }
    {
        SetupFixture f(Casual({.Status = MultiplayerMatchStatus::Cancelled}));
        f.Loaded();
        // Waits longer than a normal start takes, so a delayed load would be noticed too.
        f.Loop.RunFor(1s);
        EXPECT_FALSE(f.Setup.IsGameLoaded());
        EXPECT_FALSE(f.Setup.Controller());
    }
}

// Covers two paths outside the normal load: a confirmed prompt is passed on to the loader as one
// event, and a loaded state without a match ends in a trail line.
TEST(GameSetup, AConfirmedReloadAsksTheLoaderAndAMissingMatchIsReported)
{
    SetupFixture f;
    // The setup has to be listening before the signal is raised, or the confirmation would be
    // lost.
    f.Loop.RunFrames(1);
    f.Reloader.OnConfirmReload.Raise();
    ASSERT_EQ(f.LoaderBloc.Pushed.size(), 1u);
    EXPECT_TRUE(dynamic_cast<const Loader::ReloadMatch*>(f.LoaderBloc.Pushed[0].get()));

    // Leaves the match bloc empty, so that the loaded state that follows has nothing to build
    // from.
    f.MatchBloc.PushEvent(std::make_shared<MatchBloc::ClearMatch>());
    f.Loaded();
    EXPECT_TRUE(f.Trail.Contains("GameSetup: No match to load"));
    EXPECT_FALSE(f.Setup.IsGameLoaded());
}

} // namespace
} // namespace Kavelo::Testing
