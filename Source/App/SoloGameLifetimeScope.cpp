/*
 * Builds the solo game scene under a root node, connects its views to the services behind them,
 * and takes it all down again. The constructor creates services and scene parts in dependency
 * order, starts the animation triggers and the turn publisher, then injects the views and the
 * components added to the scene. State shared with the wider solo app comes from the parent scope
 * by reference, so the parent has to outlive this object. The destructor stops the running
 * services first and then unloads the scene.
 */
#include "App/SoloGameLifetimeScope.h"

#include "App/MatchSceneConfiguration.h"
#include "App/SoloAppLifetimeScope.h"
#include "Engine/Scene/Stage.h"
#include "Flow/Prompts/GameReloader.h"
#include "Flow/Setup/GameSetup.h"
#include "Game/Rules/Game.h"
#include "Solo/UI/ContinueGameModal.h"
#include "Solo/UI/ExitGameModal.h"
#include "Solo/UI/SoloBridge.h"
#include "Solo/UI/SoloGameOptionsMenu.h"
#include "Solo/UI/SoloGameOverModalActions.h"
#include "Solo/UI/SoloMainMenu.h"
#include "Solo/UI/SoloSettingsMenu.h"
#include "Tools/Constants/Names.h"
#include "UI/Hud/GameNavBar.h"
#include "UI/Modals/GameOverModal.h"

namespace Kavelo {

// Members are initialised in the order the header declares them, whatever the order of this list.
// A member passed to another one here, such as Menus.MainMenu to SoloGameManager, has to be
// declared above it, so reordering the header can hand out an unbuilt object.
SoloGameLifetimeScope::SoloGameLifetimeScope(SoloAppLifetimeScope& parent, Node& root)
    : Parent(parent), AvatarReferences(AvatarReferences::Default()), SoloAvatarService(AvatarReferences),
      CurrentMatch(parent.LocalUser, parent.MatchBloc),
      InterstitialTracker(CurrentMatch, parent.GameSettings, parent.Ports.Preferences),
      GameControllerFactory(CurrentMatch, parent.GameTurnBloc, InterstitialTracker, parent.PublishStatusBloc,
          &parent.AppStateLogger),
      Root(root.Ref()), GameTable(root, GameViewRefs), Menus(BuildSoloMenus(root)),
      GameTouchHandlerFactory(GameViewRefs, CurrentMatch, parent.GameTurnBloc, parent.PublishStatusBloc,
          Table.PlayerHandDragHandler, &parent.AppStateLogger),
      SoloGameManager(parent.MatchLoaderBloc, parent.LocalUser, Menus.MainMenu, parent.SoloSavedGameManager,
          SoloAnalytics, parent.SoloGameSettings),
      SoloMatchActions(SoloGameManager),
      MatchPublisher(CurrentMatch, parent.LocalUser, parent.MatchRepository, parent.MatchUpdater),
      AnimationQueue(GameViewRefs), GameAnimationTriggers(AnimationQueue, CurrentMatch, GameAnimationFactory),
      // A solo game is kept on this device only, so it is stored as soon as it is dealt.
      GameTurnPublisher(
          parent.GameTurnBloc, MatchPublisher, Kavelo::GameTurnPublisher::NewGame::BeforeItIsShown),
      // The game setup stays active whatever the scene shows, so that leaving a match clears the table.
      GameSetup(root.CreateChild("GameSetup").AddComponent<Kavelo::GameSetup>()),
      MatchSceneConfiguration(root.AddComponent<Kavelo::MatchSceneConfiguration>(
          std::vector {Table.GameNavBar.Owner().Ref()}, std::vector {Menus.MenuScreen.Ref()})),
      GameOverModalActions(
          Overlays.GameOverActionsNode.AddComponent<SoloGameOverModalActions>(Overlays.GameOverActionsParts))
{
    GameTable.Enter();
    // The triggers listen before any game controller, so that every event is queued before it is recorded.
    GameAnimationTriggers.Start();
    GameTurnPublisher.Start();
    Inject();
    GameSetup.SetDependencies(GameControllerFactory, GameTouchHandlerFactory, parent.MatchLoaderBloc,
        parent.MatchBloc, Overlays.Reloader, SoloAvatarService, &parent.AppStateLogger);
    MatchSceneConfiguration.SetDependencies(parent.MatchLoaderBloc);
}

SoloGameLifetimeScope::~SoloGameLifetimeScope()
{
    // Stopped in the reverse of the order in which the constructor started them, before any view
    // goes away.
    GameTurnPublisher.Dispose();
    GameAnimationTriggers.Dispose();
    SoloMatchActions.Dispose();
    AnimationQueue.CancelAll();
    // The views go before the services that they reach.
    Stage& stage = Parent.Ports.Stage;
    // Root is a weak reference: it is empty when the scene has already been taken down elsewhere,
    // and then there is nothing left to unload.
    if (Root.Get())
        stage.UnloadScene(std::string(SceneName::SoloGame));
    // Runs in either case. Members are destroyed only after this body returns, so they still exist
    // during this call.
    stage.FreeBuried();
}

void SoloGameLifetimeScope::Inject()
{
    GameTable.Inject(
        {
            .GameTurnBloc = Parent.GameTurnBloc,
            .GameSettings = Parent.GameSettings,
            .MatchBloc = Parent.MatchBloc,
            .LocalUser = Parent.LocalUser,
            .CurrentMatch = CurrentMatch,
            .AvatarService = SoloAvatarService,
            .MatchActions = SoloMatchActions,
            .PublishStatusBloc = Parent.PublishStatusBloc,
            .MatchLoaderBloc = Parent.MatchLoaderBloc,
            .AppStateLogger = &Parent.AppStateLogger,
        },
        GameOverModalActions);
    // The table received this object in the call above, before its own dependencies were set; both
    // happen within the scope's constructor.
    GameOverModalActions.SetDependencies(CurrentMatch, SoloMatchActions, SoloGameManager);
    // No in-game menu and no sharing without a host; back asks before the game is left.
    Table.GameNavBar.SetMenuButtonShown(false);
    // The action captures this scope, so it must not run once the scope is gone.
    Table.GameNavBar.SetBackAction([this] { Menus.ExitModal.OpenModal(); });
    Overlays.GameOver.SetShareShown(false);

    Menus.MainMenu.SetDependencies(Parent.GameSettings, Parent.SoloGameSettings);
    // The menus are built before SoloGameManager, which takes the main menu in its constructor, so
    // they can get the manager only now.
    Menus.OptionsMenu.SetDependencies(SoloGameManager, Parent.SoloGameSettings);
    Menus.SettingsMenu.SetDependencies(Parent.SoloGameSettings, SoloAnalytics);
    Menus.ContinueModal.SetDependencies(SoloGameManager, Parent.SoloSavedGameManager);
    Menus.ExitModal.SetDependencies(SoloGameManager, SoloAnalytics);
    Menus.Bridge.SetDependencies(SoloAnalytics);
}

} // namespace Kavelo
