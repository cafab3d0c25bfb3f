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
#include "UI/Game/BoneViews.h"
#include "UI/Game/SpinnerHighlight.h"
#include "UI/Hud/GameNavBar.h"
#include "UI/Hud/GameStatsView.h"
#include "UI/Hud/MatchDescriptionView.h"
#include "UI/Hud/MatchHud.h"
#include "UI/Hud/PlayerUIManager.h"
#include "UI/Menus/GameMenu.h"
#include "UI/Menus/JuiceBoxModal.h"
#include "UI/Menus/LockedRoundModal.h"
#include "UI/Menus/NoMatchFallbackView.h"
#include "UI/Modals/GameOverModal.h"
#include "UI/Views/GameViewSetup.h"

namespace Kavelo {

namespace {

/// The table's references with the overlays' modals entered beside them.
GameViewRefs::Parts DirectoryOf(const TableViews& table, const OverlayViews& overlays)
{
    GameViewRefs::Parts parts = table.Refs;
    parts.JuiceBoxModal = &overlays.JuiceBox;
    parts.LockedRoundModal = &overlays.LockedRound;
    parts.GameOverModal = &overlays.GameOver;
    return parts;
}

} // namespace

SoloGameLifetimeScope::SoloGameLifetimeScope(SoloAppLifetimeScope& parent, Node& root)
    : Parent(parent), AvatarReferences(AvatarReferences::Default()), SoloAvatarService(AvatarReferences),
      CurrentMatch(parent.LocalUser, parent.MatchBloc),
      InterstitialTracker(CurrentMatch, parent.GameSettings, parent.Ports.Preferences),
      GameControllerFactory(CurrentMatch, parent.GameTurnBloc, InterstitialTracker, parent.PublishStatusBloc,
          &parent.AppStateLogger),
      Root(root.Ref()), Table(BuildTable(root, GameViewRefs)), Overlays(BuildOverlays(root)),
      Menus(BuildSoloMenus(root)),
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
      TableOverlays(GameViewRefs,
          {
              .Banner = Overlays.JuiceBox,
              .WhoScored = Overlays.LockedRound,
              .Scores = Table.PlayerUIManager,
              .Stats = Table.GameStatsView,
              .MatchHud = Table.MatchHud,
              .BlitzIntro = {},
              .GameOver = Overlays.GameOver,
          }),
      // The game setup stays active whatever the scene shows, so that leaving a match clears the table.
      GameSetup(root.CreateChild("GameSetup").AddComponent<Kavelo::GameSetup>()),
      MatchSceneConfiguration(root.AddComponent<Kavelo::MatchSceneConfiguration>(
          std::vector {Table.GameNavBar.Owner().Ref()}, std::vector {Menus.MenuScreen.Ref()})),
      GameOverModalActions(
          Overlays.GameOverActionsNode.AddComponent<SoloGameOverModalActions>(Overlays.GameOverActionsParts))
{
    GameViewRefs.Assign(DirectoryOf(Table, Overlays));
    // The triggers listen before any game controller, so that every event is queued before it is recorded.
    GameAnimationTriggers.Start();
    GameTurnPublisher.Start();
    InjectTable();
    InjectOverlays();
    InjectMenus();
    GameSetup.SetDependencies(GameControllerFactory, GameTouchHandlerFactory, parent.MatchLoaderBloc,
        parent.MatchBloc, Overlays.Reloader, SoloAvatarService, &parent.AppStateLogger);
    MatchSceneConfiguration.SetDependencies(parent.MatchLoaderBloc);
}

SoloGameLifetimeScope::~SoloGameLifetimeScope()
{
    GameTurnPublisher.Dispose();
    GameAnimationTriggers.Dispose();
    SoloMatchActions.Dispose();
    AnimationQueue.CancelAll();
    // The views go before the services that they reach.
    Stage& stage = Parent.Ports.Stage;
    if (Root.Get())
        stage.UnloadScene(std::string(SceneName::SoloGame));
    stage.FreeBuried();
}

void SoloGameLifetimeScope::InjectTable()
{
    Table.GameViewSetup.SetDependencies(Parent.GameTurnBloc);
    Table.BoneViews.ReadPipThemeFrom(Parent.GameSettings);
    if (auto* spinner = GameViewRefs.SpinnerHighlight())
        spinner->SetDependencis(Parent.GameSettings);
    Table.MatchHud.SetDependencies(GameViewRefs, Parent.MatchBloc);
    Table.PlayerUIManager.SetDependencies(Parent.LocalUser, SoloAvatarService);
    Table.GameStatsView.SetDependencies(CurrentMatch);
    Table.MatchDescriptionView.SetDependencies(CurrentMatch);
    // No in-game menu without a host; back asks before the game is left.
    Table.GameNavBar.SetDependencies(SoloMatchActions);
    Table.GameNavBar.SetMenuButtonShown(false);
    Table.GameNavBar.SetBackAction([this] { Menus.ExitModal.OpenModal(); });
}

void SoloGameLifetimeScope::InjectOverlays()
{
    Overlays.Menu.SetDependencies(SoloMatchActions, CurrentMatch, Parent.GameSettings);
    Overlays.Reloader.SetDependencies(
        Parent.PublishStatusBloc, Parent.MatchLoaderBloc, SoloMatchActions, &CurrentMatch);
    Overlays.Fallback.SetDependencies(SoloMatchActions, Parent.MatchLoaderBloc);
    GameOverModalActions.SetDependencies(CurrentMatch, SoloMatchActions, SoloGameManager);
    Overlays.GameOver.SetDependencies(
        CurrentMatch, SoloMatchActions, Parent.GameTurnBloc, SoloAvatarService, &Parent.AppStateLogger);
    Overlays.GameOver.SetGameOverActions(GameOverModalActions);
    Overlays.GameOver.SetPlayerUIManager(&Table.PlayerUIManager);
    Overlays.GameOver.SetShareShown(false);
}

void SoloGameLifetimeScope::InjectMenus()
{
    Menus.MainMenu.SetDependencies(Parent.GameSettings, Parent.SoloGameSettings);
    Menus.OptionsMenu.SetDependencies(SoloGameManager, Parent.SoloGameSettings);
    Menus.SettingsMenu.SetDependencies(Parent.SoloGameSettings, SoloAnalytics);
    Menus.ContinueModal.SetDependencies(SoloGameManager, Parent.SoloSavedGameManager);
    Menus.ExitModal.SetDependencies(SoloGameManager, SoloAnalytics);
    Menus.Bridge.SetDependencies(SoloAnalytics);
}

} // namespace Kavelo
