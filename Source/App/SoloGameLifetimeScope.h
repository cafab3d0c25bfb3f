#pragma once

#include "App/GameTable.h"
#include "Flow/Setup/GameControllerFactory.h"
#include "Flow/Setup/GameTouchHandlerFactory.h"
#include "Flow/Triggers/GameAnimationFactory.h"
#include "Flow/Triggers/GameAnimationTriggers.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Match/Publishing/GameTurnPublisher.h"
#include "Match/Publishing/MatchPublisher.h"
#include "Scenes/Solo/SoloMenuScenes.h"
#include "Services/Analytics/InterstitialTracker.h"
#include "Services/Analytics/SoloAnalytics.h"
#include "Services/Avatars/AvatarReferences.h"
#include "Services/Avatars/SoloAvatarService.h"
#include "Solo/SoloGameManager.h"
#include "Solo/SoloMatchActions.h"
#include "UI/AnimationQueue/AnimationQueue.h"
#include "UI/Views/GameViewRefs.h"

namespace Kavelo {

class GameSetup;
class MatchSceneConfiguration;
class SoloAppLifetimeScope;
class SoloGameOverModalActions;

/// The scope of the solo game scene "SoloGame": the table, its overlays and the solo menus, with the
/// services that live as long as the scene, in the order in which they are built. The scene's views
/// are injected once everything they need exists; the scene offers the same table as the multiplayer
/// edition, less what needs a host (the in-game menu, chat, sharing, the network spinner).
///
/// Destroying it takes the scene down first, while the services that its views reach still exist.
class SoloGameLifetimeScope {
public:
    /// Builds the scene under its root.
    SoloGameLifetimeScope(SoloAppLifetimeScope& parent, Node& root);
    ~SoloGameLifetimeScope();
    SoloGameLifetimeScope(const SoloGameLifetimeScope&) = delete;
    SoloGameLifetimeScope& operator=(const SoloGameLifetimeScope&) = delete;

    SoloAppLifetimeScope& Parent;
    Kavelo::AvatarReferences AvatarReferences;
    Kavelo::SoloAvatarService SoloAvatarService;
    Kavelo::CurrentMatch CurrentMatch;
    Kavelo::InterstitialTracker InterstitialTracker;
    Kavelo::GameControllerFactory GameControllerFactory;
    Kavelo::SoloAnalytics SoloAnalytics;
    Kavelo::GameViewRefs GameViewRefs;

    // The scene, as its builders made it.
    WeakRef<Node> Root;
    Kavelo::GameTable GameTable;
    Kavelo::TableViews& Table = GameTable.Table;
    Kavelo::OverlayViews& Overlays = GameTable.Overlays;
    SoloMenuViews Menus;

    Kavelo::GameTouchHandlerFactory GameTouchHandlerFactory;
    Kavelo::SoloGameManager SoloGameManager;
    Kavelo::SoloMatchActions SoloMatchActions;
    Kavelo::MatchPublisher MatchPublisher;
    Kavelo::AnimationQueue AnimationQueue;
    Kavelo::GameAnimationFactory GameAnimationFactory;
    Kavelo::GameAnimationTriggers GameAnimationTriggers;
    Kavelo::GameTurnPublisher GameTurnPublisher;

    // The components that the scope adds to the scene.
    Kavelo::GameSetup& GameSetup;
    Kavelo::MatchSceneConfiguration& MatchSceneConfiguration;
    SoloGameOverModalActions& GameOverModalActions;

private:
    void Inject();
};

} // namespace Kavelo
