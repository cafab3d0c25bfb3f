#include "App/GameLifetimeScope.h"

#include "App/AppLifetimeScope.h"
#include "App/MatchSceneConfiguration.h"
#include "Engine/Scene/Stage.h"
#include "Flow/Prompts/GameReloader.h"
#include "Flow/Setup/GameSetup.h"
#include "Game/Rules/Game.h"
#include "Tools/Constants/Names.h"
#include "UI/AnimationQueue/DataDependentGameAnimation.h"
#include "UI/Blitz/BlitzIntroUI.h"
#include "UI/Blitz/BlitzTimers.h"
#include "UI/Emotes/EmotesPicker.h"
#include "UI/Emotes/EmotesPickerButton.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/SpinnerHighlight.h"
#include "UI/Hud/ChatButton.h"
#include "UI/Hud/GameNavBar.h"
#include "UI/Hud/GameStatsView.h"
#include "UI/Hud/MatchDescriptionView.h"
#include "UI/Hud/MatchHud.h"
#include "UI/Hud/NetworkActivityIndicator.h"
#include "UI/Hud/PlayerUIManager.h"
#include "UI/Menus/GameMenu.h"
#include "UI/Menus/JuiceBoxModal.h"
#include "UI/Menus/LockedRoundModal.h"
#include "UI/Menus/NoMatchFallbackView.h"
#include "UI/Modals/GameOverModal.h"
#include "UI/Modals/GameOverModalActions.h"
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

/// What the table's animations reach of the overlays, the heads-up display and the blitz intro.
TableOverlays::Parts OverlaysOf(TableViews& table, OverlayViews& overlays, MultiplayerViews& multiplayer)
{
    return {
        .Banner = overlays.JuiceBox,
        .WhoScored = overlays.LockedRound,
        .Scores = table.PlayerUIManager,
        .Stats = table.GameStatsView,
        .MatchHud = table.MatchHud,
        .BlitzIntro = multiplayer.BlitzIntroUI,
        .GameOver = overlays.GameOver,
    };
}

} // namespace

GameLifetimeScope::GameLifetimeScope(AppLifetimeScope& parent, Node& root)
    : Parent(parent), AvatarReferences(AvatarReferences::Default()),
      AvatarRepository(parent.GameSettings, parent.Ports.Http, parent.Ports.Preferences,
          parent.Ports.ImageDecoder, parent.Ports.ImageAssets),
      AvatarService(AvatarRepository, AvatarReferences, parent.LocalUser),
      ChatRepository(parent.TopicMessageBus),
      ChatBloc(ChatRepository, parent.GameFocusListener, parent.MatchBloc),
      InterstitialTracker(parent.CurrentMatch, parent.GameSettings, parent.Ports.Preferences),
      GameControllerFactory(parent.CurrentMatch, parent.GameTurnBloc, InterstitialTracker,
          parent.PublishStatusBloc, &parent.AppStateLogger),
      TurnTimerBloc(parent.MatchBloc, parent.GameTurnBloc, parent.ServerTime),
      MultiplayerAnalytics(parent.TopicMessageBus), Root(root.Ref()), Table(BuildTable(root, GameViewRefs)),
      Overlays(BuildOverlays(root)), Multiplayer(BuildMultiplayerViews(root, Table)),
      GameTouchHandlerFactory(GameViewRefs, parent.CurrentMatch, parent.GameTurnBloc,
          parent.PublishStatusBloc, Table.PlayerHandDragHandler, &parent.AppStateLogger),
      GameUIMessager(parent.CurrentMatch, parent.GameUIRepository, GameViewRefs),
      MatchActions(ChatBloc, parent.CurrentMatch, parent.GameUIRepository, GameUIMessager),
      MatchPublisher(parent.CurrentMatch, parent.LocalUser, parent.MatchRepository, parent.MatchUpdater),
      AnimationQueue(GameViewRefs), TableOverlays(GameViewRefs, OverlaysOf(Table, Overlays, Multiplayer)),
      // The game setup stays active whatever the scene shows, so that leaving a match clears the table.
      GameSetup(root.CreateChild("GameSetup").AddComponent<Kavelo::GameSetup>()),
      MatchSceneConfiguration(root.AddComponent<Kavelo::MatchSceneConfiguration>(
          std::vector {Table.GameNavBar.Owner().Ref()}, std::vector<WeakRef<Node>> {})),
      GameOverModalActions(Overlays.GameOverActionsNode.AddComponent<Kavelo::GameOverModalActions>(
          Overlays.GameOverActionsParts)),
      BlitzTimerResetter(parent.MatchRepository, parent.CurrentMatch, parent.GameTurnBloc),
      EmotesService(MultiplayerAnalytics, parent.CurrentMatch, EmotesBloc, parent.GameSettings,
          parent.LocalUser, parent.MatchBloc, parent.MatchRepository),
      GameAnimationTriggers(AnimationQueue, parent.CurrentMatch, GameAnimationFactory),
      GameTurnPublisher(parent.GameTurnBloc, MatchPublisher),
      MatchEndAcknowledger(parent.MatchRepository, parent.CurrentMatch),
      MatchReceiver(parent.MatchRepository, parent.MatchBloc, TurnTimerBloc, parent.MatchUpdater,
          parent.LocalUser, parent.LifecycleListener, parent.GameFocusListener, parent.AppStateLogger),
      PlatformClientListener(parent.AppStateLogger, parent.ClientInfo, parent.GameFocusListener, GameViewRefs,
          parent.LifecycleListener, parent.LocalUser, parent.MatchLoadListener, GameUIMessager,
          parent.TopicMessageBus, parent.OrientationHandler),
      QuitOrExpiredHandler(parent.MatchBloc, parent.GameUIRepository),
      TurnCompleteTracker(InterstitialTracker, parent.GameTurnBloc, parent.GameUIRepository, GameViewRefs,
          parent.MatchBloc, GameUIMessager, parent.PublishStatusBloc),
      WaitingForOpponentTracker(Overlays.Waiting, parent.GameTurnBloc, TurnTimerBloc, parent.ServerTime,
          parent.MatchBloc, parent.MatchLoaderBloc),
      YourTurnAlert(parent.MatchLoaderBloc, parent.MatchBloc)
{
    GameViewRefs.Assign(DirectoryOf(Table, Overlays));
    InjectTable();
    InjectOverlays();
    InjectMultiplayer();
    GameSetup.SetDependencies(GameControllerFactory, GameTouchHandlerFactory, parent.MatchLoaderBloc,
        parent.MatchBloc, Overlays.Reloader, AvatarService, &parent.AppStateLogger);
    MatchSceneConfiguration.SetDependencies(parent.MatchLoaderBloc);
    Start();
}

GameLifetimeScope::~GameLifetimeScope()
{
    Dispose();
    AnimationQueue.CancelAll();
    // The views go before the services that they reach.
    Stage& stage = Parent.Ports.Stage;
    if (Root.Get())
        stage.UnloadScene(std::string(SceneName::Game));
    stage.FreeBuried();
    MatchActions.Dispose();
    ChatBloc.Dispose();
    TurnTimerBloc.Dispose();
    AvatarRepository.Dispose();
}

void GameLifetimeScope::InjectTable()
{
    Table.GameViewSetup.SetDependencies(Parent.GameTurnBloc);
    Table.BoneViews.ReadPipThemeFrom(Parent.GameSettings);
    if (auto* spinner = GameViewRefs.SpinnerHighlight())
        spinner->SetDependencis(Parent.GameSettings);
    Table.MatchHud.SetDependencies(GameViewRefs, Parent.MatchBloc);
    Table.PlayerUIManager.SetDependencies(Parent.LocalUser, AvatarService);
    Table.GameStatsView.SetDependencies(Parent.CurrentMatch);
    Table.MatchDescriptionView.SetDependencies(Parent.CurrentMatch);
    Table.NetworkActivityIndicator.SetDependencies(Parent.NetworkActivity);
    Table.ChatButton.SetDependencies(MatchActions, ChatBloc);
    Table.GameNavBar.SetDependencies(MatchActions);
    Table.GameNavBar.SetGameMenu(&Overlays.Menu);
}

void GameLifetimeScope::InjectOverlays()
{
    Overlays.Menu.SetDependencies(MatchActions, Parent.CurrentMatch, Parent.GameSettings);
    Overlays.Reloader.SetDependencies(
        Parent.PublishStatusBloc, Parent.MatchLoaderBloc, MatchActions, &Parent.CurrentMatch);
    Overlays.Fallback.SetDependencies(MatchActions, Parent.MatchLoaderBloc);
    GameOverModalActions.SetDependencies(Parent.CurrentMatch, MatchActions);
    Overlays.GameOver.SetDependencies(
        Parent.CurrentMatch, MatchActions, Parent.GameTurnBloc, AvatarService, &Parent.AppStateLogger);
    Overlays.GameOver.SetGameOverActions(GameOverModalActions);
    Overlays.GameOver.SetPlayerUIManager(&Table.PlayerUIManager);
}

void GameLifetimeScope::InjectMultiplayer()
{
    Multiplayer.BlitzTimers.SetDependencies(TurnTimerBloc, Parent.ServerTime);
    Multiplayer.BlitzIntroUI.SetDependencies(Parent.CurrentMatch, AvatarService);
    Multiplayer.EmotesPicker.SetDependencies(EmotesBloc, EmotesService);
    Multiplayer.EmotesPickerButton.SetDependencies(EmotesBloc);
}

void GameLifetimeScope::Start()
{
    BlitzTimerResetter.Start();
    EmotesService.Start();
    // The triggers listen before any game controller, so that every event is queued before it is recorded.
    GameAnimationTriggers.Start();
    GameTurnPublisher.Start();
    MatchEndAcknowledger.Start();
    MatchReceiver.Start();
    // The host hears that the game is ready, and may send its commands, once everything else listens.
    PlatformClientListener.Start();
    QuitOrExpiredHandler.Start();
    TurnCompleteTracker.Start();
    WaitingForOpponentTracker.Start();
    YourTurnAlert.Start();
    _animationSteps = DataDependentGameAnimation::OnGameAnimationCompleted.Subscribe(
        [this](int step) { EmotesService.OnGameAnimationCompleted(step); });
}

void GameLifetimeScope::Dispose()
{
    _animationSteps.Dispose();
    YourTurnAlert.Dispose();
    WaitingForOpponentTracker.Dispose();
    TurnCompleteTracker.Dispose();
    QuitOrExpiredHandler.Dispose();
    PlatformClientListener.Dispose();
    MatchReceiver.Dispose();
    MatchEndAcknowledger.Dispose();
    GameTurnPublisher.Dispose();
    GameAnimationTriggers.Dispose();
    EmotesService.Dispose();
    BlitzTimerResetter.Dispose();
}

} // namespace Kavelo
