#pragma once

#include "App/AppController.h"
#include "App/Edition.h"
#include "App/FrameRate.h"
#include "App/IAppLifetimeScope.h"
#include "App/SceneLoader.h"
#include "App/SingleRoot.h"
#include "Developer/Services/DeveloperServices.h"
#include "Flow/Receiving/MatchStatusMessenger.h"
#include "Flow/Receiving/RealtimeMatchConfirmer.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/MatchBloc.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Match/Blocs/PublishStatusBloc.h"
#include "Match/Loading/MatchLoadListener.h"
#include "Match/Loading/MatchLoader.h"
#include "Match/Loading/MatchUpdater.h"
#include "Match/Repositories/MatchRepository.h"
#include "Match/Repositories/NetworkActivityMatchRepositoryWrapper.h"
#include "Match/Repositories/PublishStatusMatchRepositoryWrapper.h"
#include "Match/Repositories/ServerTimeMatchRepositoryWrapper.h"
#include "Match/Screens/GameUIRepository.h"
#include "Match/Solo/StatTracker.h"
#include "Messaging/ClientInfo.h"
#include "Messaging/FlutterTMBridge.h"
#include "Messaging/Lifecycle/GameFocusListener.h"
#include "Messaging/Lifecycle/LifecycleListener.h"
#include "Messaging/Lifecycle/OrientationHandler.h"
#include "Messaging/LocalUser.h"
#include "Messaging/Network/NetworkActivity.h"
#include "Messaging/Network/ServerTime.h"
#include "Messaging/TopicMessageBus.h"
#include "Messaging/TopicMessageSerializer.h"
#include "Runtime/Task.h"
#include "Services/Audio/AudioHaptics.h"
#include "Services/Settings/GameSettings.h"
#include "Services/Settings/GameSettingsRepository.h"
#include "Services/WarningLog/ApiTorilRequest.h"
#include "Services/WarningLog/AppStateLogger.h"
#include "Services/WarningLog/RemoteLogger.h"
#include "Services/WarningLog/WarningRateLimit.h"
#include "Tools/NotificationCenter/NotificationCenter.h"

#include <memory>
#include <optional>

namespace Kavelo {

class GameLifetimeScope;
class IHostChannel;
class DeveloperHost;

/// Whom the multiplayer edition talks to.
struct EditionHost {
    /// The host application; null for the developer edition, whose host is scripted.
    IHostChannel* Channel = nullptr;
    /// The developer menus stand over the table while no match is loaded, in place of the host's own.
    bool DeveloperMenus = false;
};

/// The multiplayer edition's root: everything that lives for the whole process, in the order in which
/// it is built. All traffic with the host passes through its bridge and bus; the match comes and goes
/// as the host loads it. Once built it writes "APP LAUNCHED" to the trail and loads the game scene
/// beside itself, as the parent of the scene's scope.
///
/// Over a host application the bridge is the host's; in the developer edition it is the simulated
/// bridge of a scripted host, and the developer menus load the matches.
///
/// One root of the edition lives at a time; destroying it unloads its scene and clears every
/// process-wide hook that it set, so that another can be built afterwards.
class AppLifetimeScope final : public HostedEdition, public IAppLifetimeScope {
public:
    static constexpr const char* RootName = "AppLifetimeScope";

    /// The host channel, when there is one, outlives the root.
    AppLifetimeScope(const EditionPorts& ports, EditionHost host);
    ~AppLifetimeScope() override;
    AppLifetimeScope(const AppLifetimeScope&) = delete;
    AppLifetimeScope& operator=(const AppLifetimeScope&) = delete;

    const AnimationQueue* Animations() const override;
    const GameViewRefs* TableViews() const override;
    /// Ignored in the developer edition, which has no host application.
    void ReceiveFromHost(std::string json) override;
    /// Over a host application; not in the developer edition.
    bool TakesHostMessages() const override;
    /// Regaining the focus counts as the player coming back to the app: the match is fetched again
    /// and the in-game menu goes. The host pauses the game itself, by its own commands.
    void OnApplicationFocus(bool hasFocus) override;
    void BuildSceneScope(std::string_view sceneName, Node& root) override;

    /// The game scene's scope; null until it has loaded, and after a failed load.
    GameLifetimeScope* Game() const { return _game.get(); }

private:
    SingleRoot<AppLifetimeScope> _single {RootName};

public:
    EditionPorts Ports;
    Kavelo::AppController AppController;
    Kavelo::ClientInfo ClientInfo;
    Kavelo::LocalUser LocalUser;
    Kavelo::AppStateLogger AppStateLogger;
    Kavelo::TopicMessageSerializer TopicMessageSerializer;
    /// The developer edition's host; null over a host application.
    std::unique_ptr<Kavelo::DeveloperHost> DeveloperHost;
    /// The host application's bridge; null in the developer edition.
    std::unique_ptr<Kavelo::FlutterTMBridge> FlutterTMBridge;
    ITopicMessageBridge& Bridge;
    Kavelo::TopicMessageBus TopicMessageBus;
    Kavelo::ApiTorilRequest ApiTorilRequest;
    Kavelo::WarningRateLimit WarningRateLimit;
    Kavelo::ServerTime ServerTime;
    Kavelo::NetworkActivity NetworkActivity;
    Kavelo::MatchBloc MatchBloc;
    Kavelo::GameTurnBloc GameTurnBloc;
    Kavelo::PublishStatusBloc PublishStatusBloc;
    Kavelo::MatchUpdater MatchUpdater;
    /// The match repository over the bus, and its decorators from the inside out: a call passes
    /// network activity, then publish status, then the server clock, then the bus.
    Kavelo::MatchRepository BusMatchRepository;
    ServerTimeMatchRepositoryWrapper ServerTimeMatchRepository;
    PublishStatusMatchRepositoryWrapper PublishStatusMatchRepository;
    /// The match repository of the edition: the outermost decorator.
    NetworkActivityMatchRepositoryWrapper MatchRepository;
    Kavelo::CurrentMatch CurrentMatch;
    Kavelo::GameFocusListener GameFocusListener;
    Kavelo::GameSettingsRepository GameSettingsRepository;
    Kavelo::GameSettings GameSettings;
    Kavelo::GameUIRepository GameUIRepository;
    Kavelo::MatchLoaderBloc MatchLoaderBloc;
    Kavelo::MatchLoader MatchLoader;
    Kavelo::MatchLoadListener MatchLoadListener;
    Kavelo::RemoteLogger RemoteLogger;
    Kavelo::AudioHaptics AudioHaptics;
    Kavelo::SceneLoader SceneLoader;
    Kavelo::LifecycleListener LifecycleListener;
    Kavelo::OrientationHandler OrientationHandler;
    // Entry points, started once everything above exists.
    Kavelo::FrameRate FrameRate;
    Kavelo::MatchStatusMessenger MatchStatusMessenger;
    Kavelo::RealtimeMatchConfirmer RealtimeMatchConfirmer;
    /// The developer menus' own services, when the menus are shown.
    std::optional<DeveloperServices> Developer;

private:
    static Task<> StartUp(AppLifetimeScope* scope);
    void OnGameStarting(const Notification& note);
    void AddDeveloperMenus(Node& root);

    /// Counts the openings and the games from the first game of the process on.
    std::optional<StatTracker> _statTracker;
    std::unique_ptr<GameLifetimeScope> _game;
    TaskScope _tasks;
};

} // namespace Kavelo
