#pragma once

#include "App/GameTable.h"
#include "Flow/Actions/GameUIMessager.h"
#include "Flow/Actions/MatchActions.h"
#include "Flow/Host/PlatformClientListener.h"
#include "Flow/Receiving/MatchEndAcknowledger.h"
#include "Flow/Receiving/MatchReceiver.h"
#include "Flow/Setup/GameControllerFactory.h"
#include "Flow/Setup/GameTouchHandlerFactory.h"
#include "Flow/Trackers/QuitOrExpiredHandler.h"
#include "Flow/Trackers/TurnCompleteTracker.h"
#include "Flow/Trackers/WaitingForOpponentTracker.h"
#include "Flow/Triggers/GameAnimationFactory.h"
#include "Flow/Triggers/GameAnimationTriggers.h"
#include "Match/Chat/ChatBloc.h"
#include "Match/Chat/ChatRepository.h"
#include "Match/Publishing/GameTurnPublisher.h"
#include "Match/Publishing/MatchPublisher.h"
#include "Runtime/Subscription.h"
#include "Scenes/Table/MultiplayerScenes.h"
#include "Services/Analytics/InterstitialTracker.h"
#include "Services/Analytics/MultiplayerAnalytics.h"
#include "Services/Avatars/AvatarReferences.h"
#include "Services/Avatars/AvatarRepository.h"
#include "Services/Avatars/AvatarService.h"
#include "Services/Blitz/BlitzTimerResetter.h"
#include "Services/Blitz/TurnTimerBloc.h"
#include "Services/Blitz/YourTurnAlert.h"
#include "Services/Emotes/EmotesBloc.h"
#include "Services/Emotes/EmotesService.h"
#include "UI/AnimationQueue/AnimationQueue.h"
#include "UI/Animations/OverlayViews.h"
#include "UI/Views/GameViewRefs.h"

namespace Kavelo {

class AppLifetimeScope;
class GameOverModalActions;
class GameSetup;
class MatchSceneConfiguration;

/// The scope of the multiplayer game scene "Game": the table, its overlays and the views of matches
/// against other players, with the services and entry points that live as long as the scene, in the
/// order in which they are built. The scene's views are injected once everything they need exists;
/// the entry points start last, the host listener among them, so that no host command arrives before
/// the scene can answer it.
///
/// Destroying it stops the entry points, then takes the scene down while the services that its views
/// reach still exist.
class GameLifetimeScope {
public:
    /// Builds the scene under its root.
    GameLifetimeScope(AppLifetimeScope& parent, Node& root);
    ~GameLifetimeScope();
    GameLifetimeScope(const GameLifetimeScope&) = delete;
    GameLifetimeScope& operator=(const GameLifetimeScope&) = delete;

    AppLifetimeScope& Parent;
    Kavelo::AvatarReferences AvatarReferences;
    Kavelo::AvatarRepository AvatarRepository;
    Kavelo::AvatarService AvatarService;
    Kavelo::ChatRepository ChatRepository;
    Kavelo::ChatBloc ChatBloc;
    Kavelo::EmotesBloc EmotesBloc;
    Kavelo::InterstitialTracker InterstitialTracker;
    Kavelo::GameControllerFactory GameControllerFactory;
    Kavelo::TurnTimerBloc TurnTimerBloc;
    Kavelo::MultiplayerAnalytics MultiplayerAnalytics;
    Kavelo::GameViewRefs GameViewRefs;

    // The scene, as its builders made it.
    WeakRef<Node> Root;
    Kavelo::GameTable GameTable;
    Kavelo::TableViews& Table = GameTable.Table;
    Kavelo::OverlayViews& Overlays = GameTable.Overlays;
    Kavelo::MultiplayerViews Multiplayer;

    Kavelo::GameTouchHandlerFactory GameTouchHandlerFactory;
    Kavelo::GameUIMessager GameUIMessager;
    Kavelo::MatchActions MatchActions;
    Kavelo::MatchPublisher MatchPublisher;
    Kavelo::AnimationQueue AnimationQueue;
    Kavelo::GameAnimationFactory GameAnimationFactory;

    // The components that the scope adds to the scene.
    Kavelo::GameSetup& GameSetup;
    Kavelo::MatchSceneConfiguration& MatchSceneConfiguration;
    Kavelo::GameOverModalActions& GameOverModalActions;

    // Entry points, started in this order once the scene is injected.
    Kavelo::BlitzTimerResetter BlitzTimerResetter;
    Kavelo::EmotesService EmotesService;
    Kavelo::GameAnimationTriggers GameAnimationTriggers;
    Kavelo::GameTurnPublisher GameTurnPublisher;
    Kavelo::MatchEndAcknowledger MatchEndAcknowledger;
    Kavelo::MatchReceiver MatchReceiver;
    Kavelo::PlatformClientListener PlatformClientListener;
    Kavelo::QuitOrExpiredHandler QuitOrExpiredHandler;
    Kavelo::TurnCompleteTracker TurnCompleteTracker;
    Kavelo::WaitingForOpponentTracker WaitingForOpponentTracker;
    Kavelo::YourTurnAlert YourTurnAlert;

private:
    void Inject();
    void Start();
    void Dispose();

    /// Each queued animation that completes tells the emote service how far the table has got.
    Subscription _animationSteps;
    /// The menu goes when the player comes back to the app: the match may have moved on meanwhile.
    Subscription _resumed;
};

} // namespace Kavelo
