/*
 * Assembles the multiplayer game scene on top of the application's services and takes it down
 * again. The constructor builds the members, enters the table in the view directory, injects the
 * views and only then starts the entry points. From there on the work is done by callbacks from
 * the parent's services and from the animations. The destructor runs the other way: callbacks end
 * first, then the animations, the scene and finally the services that the views used.
 */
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
#include "UI/Hud/ChatButton.h"
#include "UI/Hud/GameNavBar.h"
#include "UI/Hud/NetworkActivityIndicator.h"
#include "UI/Menus/GameMenu.h"
#include "UI/Menus/NoMatchFallbackView.h"
#include "UI/Modals/GameOverModalActions.h"

namespace Kavelo {

// Members are initialised in the order in which the header declares them, whatever the order of
// this list. A new member must therefore be declared after everything that its constructor uses.
// Table and Overlays are references bound by their initialisers in the header right after
// GameTable, which is why Multiplayer and the members after it can already use them.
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
      MultiplayerAnalytics(parent.TopicMessageBus), Root(root.Ref()), GameTable(root, GameViewRefs),
      Multiplayer(BuildMultiplayerViews(root, Table)),
      GameTouchHandlerFactory(GameViewRefs, parent.CurrentMatch, parent.GameTurnBloc,
          parent.PublishStatusBloc, Table.PlayerHandDragHandler, &parent.AppStateLogger),
      GameUIMessager(parent.CurrentMatch, parent.GameUIRepository, GameViewRefs),
      MatchActions(ChatBloc, parent.CurrentMatch, parent.GameUIRepository, GameUIMessager),
      MatchPublisher(parent.CurrentMatch, parent.LocalUser, parent.MatchRepository, parent.MatchUpdater),
      AnimationQueue(GameViewRefs),
      // The game setup stays active whatever the scene shows, so that leaving a match clears the table.
      GameSetup(root.CreateChild("GameSetup").AddComponent<Kavelo::GameSetup>()),
      // Without a match the table's panels would stand empty: the fallback takes their place.
      MatchSceneConfiguration(root.AddComponent<Kavelo::MatchSceneConfiguration>(
          Table.MatchPanels, std::vector {Overlays.Fallback.Owner().Ref()})),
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
    // Enter copies the table's references into the directory. The multiplayer views have added
    // theirs by now; one added after this call would be missing from the directory.
    GameTable.Enter(Multiplayer.BlitzIntroUI);
    // This has to follow Enter, because GameTable::Inject looks up the spinner highlight in the
    // directory that Enter fills.
    Inject();
    GameSetup.SetDependencies(GameControllerFactory, GameTouchHandlerFactory, parent.MatchLoaderBloc,
        parent.MatchBloc, Overlays.Reloader, AvatarService, &parent.AppStateLogger);
    // The component's Init subscribes to this loader and then switches whole panels on and off, so
    // it gets the loader after the views in those panels have been injected.
    MatchSceneConfiguration.SetDependencies(parent.MatchLoaderBloc);
    Start();
}

// Once this body ends, the members are destroyed in reverse order of declaration, so the entry
// points go before the services declared above them.
GameLifetimeScope::~GameLifetimeScope()
{
    // The entry points stop while the views and services that they call still exist.
    Dispose();
    AnimationQueue.CancelAll();
    // The views go before the services that they reach.
    Stage& stage = Parent.Ports.Stage;
    // The root is held weakly and reads as null when its node has already gone; there is then no
    // scene left to unload.
    if (Root.Get())
        stage.UnloadScene(std::string(SceneName::Game));
    // This runs even when the root had already gone, and still before the services below are
    // disposed of.
    stage.FreeBuried();
    // These four are not entry points, so Dispose() leaves them to the destructor. MatchActions
    // goes before the ChatBloc that it was built with.
    MatchActions.Dispose();
    ChatBloc.Dispose();
    TurnTimerBloc.Dispose();
    AvatarRepository.Dispose();
}

// Only hands out references and starts nothing, so the order matters little here; what matters is
// that it is complete before Start lets events in.
void GameLifetimeScope::Inject()
{
    // The braced Services is a temporary that ends with this call, while the references in it lead
    // to members of this scope and its parent. Designated initialisers must keep the order in
    // which Services declares its fields, so a new field goes in the same place in both.
    GameTable.Inject(
        {
            .GameTurnBloc = Parent.GameTurnBloc,
            .GameSettings = Parent.GameSettings,
            .MatchBloc = Parent.MatchBloc,
            .LocalUser = Parent.LocalUser,
            .CurrentMatch = Parent.CurrentMatch,
            .AvatarService = AvatarService,
            .MatchActions = MatchActions,
            .PublishStatusBloc = Parent.PublishStatusBloc,
            .MatchLoaderBloc = Parent.MatchLoaderBloc,
            .AppStateLogger = &Parent.AppStateLogger,
        },
        GameOverModalActions);
    // GameTable::Inject has just given this component to the game-over modal; here it receives
    // what it needs itself.
    GameOverModalActions.SetDependencies(Parent.CurrentMatch, MatchActions);
    // What only a match against a person shows: chat, the network, the in-game menu, blitz, emotes.
    Table.NetworkActivityIndicator.SetDependencies(Parent.NetworkActivity);
    Table.ChatButton.SetDependencies(MatchActions, ChatBloc);
    // The navigation bar got its match actions in GameTable::Inject. The menu is a member of
    // Overlays, so the pointer holds for as long as the scope does.
    Table.GameNavBar.SetGameMenu(&Overlays.Menu);
    Multiplayer.BlitzTimers.SetDependencies(TurnTimerBloc, Parent.ServerTime);
    Multiplayer.BlitzIntroUI.SetDependencies(Parent.CurrentMatch, AvatarService);
    // The picker, its button and EmotesService all share the scope's one EmotesBloc, so they work
    // on the same state.
    Multiplayer.EmotesPicker.SetDependencies(EmotesBloc, EmotesService);
    Multiplayer.EmotesPickerButton.SetDependencies(EmotesBloc);
}

// The calls follow the order in which the entry points are declared, and Dispose mirrors them. An
// entry point added here needs its counterpart there.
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
    // The event is static and so outlives this scope, and the lambda holds a bare this.
    // EmotesService has been started above, before the first step can reach it.
    _animationSteps = DataDependentGameAnimation::OnGameAnimationCompleted.Subscribe(
        [this](int step) { EmotesService.OnGameAnimationCompleted(step); });
    // The listener belongs to the parent and outlives the scene, so this subscription has to end
    // before the overlays do.
    _resumed = Parent.LifecycleListener.OnAppResumed().Subscribe(
        [this](const Unit&) { Overlays.Menu.OnApplicationResumed(); });
}

// Undoes Start in exact reverse order. The two subscriptions go first because their lambdas call
// into EmotesService and the menu.
void GameLifetimeScope::Dispose()
{
    _resumed.Dispose();
    _animationSteps.Dispose();
    YourTurnAlert.Dispose();
    WaitingForOpponentTracker.Dispose();
    TurnCompleteTracker.Dispose();
    QuitOrExpiredHandler.Dispose();
    PlatformClientListener.Dispose();
    MatchReceiver.Dispose();
    MatchEndAcknowledger.Dispose();
    GameTurnPublisher.Dispose();
    // With the triggers stopped, they can add nothing to the animation queue when the destructor
    // cancels it next.
    GameAnimationTriggers.Dispose();
    EmotesService.Dispose();
    BlitzTimerResetter.Dispose();
}

} // namespace Kavelo
