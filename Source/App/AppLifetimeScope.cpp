#include "App/AppLifetimeScope.h"

#include "App/GameLifetimeScope.h"
#include "Runtime/Errors.h"
#include "Tools/Constants/Names.h"

namespace Kavelo {

AppLifetimeScope::AppLifetimeScope(const EditionPorts& ports, IHostChannel& host)
    : Ports(ports), Host(host), AppController(ports.Stage), TopicMessageSerializer(LocalUser, ClientInfo),
      FlutterTMBridge(host, TopicMessageSerializer, ports.Loop), TopicMessageBus(FlutterTMBridge),
      ApiTorilRequest(ports.Http), ServerTime(ports.Loop), PublishStatusBloc(MatchBloc, AppStateLogger),
      MatchUpdater(MatchBloc, GameTurnBloc), BusMatchRepository(TopicMessageBus, AppStateLogger),
      ServerTimeMatchRepository(BusMatchRepository, ServerTime),
      PublishStatusMatchRepository(ServerTimeMatchRepository, PublishStatusBloc),
      MatchRepository(PublishStatusMatchRepository, NetworkActivity), CurrentMatch(LocalUser, MatchBloc),
      GameSettingsRepository(TopicMessageBus), GameSettings(GameSettingsRepository),
      GameUIRepository(TopicMessageBus),
      MatchLoaderBloc(LocalUser, MatchBloc, MatchUpdater, MatchRepository, AppStateLogger),
      MatchLoader(MatchLoaderBloc, CurrentMatch, GameUIRepository, LocalUser),
      MatchLoadListener(MatchLoaderBloc, MatchLoader),
      RemoteLogger(ApiTorilRequest, LocalUser, MatchBloc, ClientInfo, AppStateLogger, WarningRateLimit,
          {ports.DeviceModel, ports.OperatingSystem}),
      AudioHaptics(ports.Sound, ports.Haptics, AudioHapticLibrary::Standard()),
      SceneLoader(*this, ports.Loop, ports.Stage), OrientationHandler(ports.Device),
      FrameRate(MatchLoaderBloc, ports.Stage),
      MatchStatusMessenger(MatchBloc, MatchLoaderBloc, GameUIRepository),
      RealtimeMatchConfirmer(AppStateLogger, MatchRepository, MatchBloc)
{
    NotificationCenter::Instance().AddListener(
        OnNotificationDelegate::Of<&AppLifetimeScope::OnGameStarting>(this),
        NotificationType::GameHUDShouldShow);
    FrameRate.Start();
    GameSettings.Start();
    MatchStatusMessenger.Start();
    RealtimeMatchConfirmer.Start();
    _tasks.Start(StartUp(this));
}

AppLifetimeScope::~AppLifetimeScope()
{
    _tasks.CancelAll();
    // The scene goes first: its views and entry points still reach the services below.
    _game.reset();
    RealtimeMatchConfirmer.Dispose();
    MatchStatusMessenger.Dispose();
    GameSettings.Dispose();
    FrameRate.Dispose();
    NotificationCenter::Instance().RemoveListener(
        OnNotificationDelegate::Of<&AppLifetimeScope::OnGameStarting>(this),
        NotificationType::GameHUDShouldShow);
    _statTracker.reset();
    // From here on the host's texts reach nobody.
    TopicMessageBus.Dispose();
}

Task<> AppLifetimeScope::StartUp(AppLifetimeScope* scope)
{
    scope->AppStateLogger.Log("APP LAUNCHED");
    co_await scope->SceneLoader.LoadScene(std::string(SceneName::Game));
}

void AppLifetimeScope::ReceiveFromHost(std::string json)
{
    FlutterTMBridge.ReceiveTopicMessage(std::move(json));
}

void AppLifetimeScope::BuildSceneScope(std::string_view sceneName, Node& root)
{
    if (sceneName != SceneName::Game)
        throw ArgumentException(
            "The multiplayer edition has no scene " + std::string(sceneName), "sceneName");
    _game.reset();
    _game = std::make_unique<GameLifetimeScope>(*this, root);
}

void AppLifetimeScope::OnGameStarting(const Notification&)
{
    // The statistics count an opening once a game starts in it.
    if (!_statTracker)
        _statTracker.emplace(Ports.Preferences);
}

const AnimationQueue* AppLifetimeScope::Animations() const
{
    return _game ? &_game->AnimationQueue : nullptr;
}

void AppLifetimeScope::OnApplicationFocus(bool hasFocus)
{
    LifecycleListener.OnApplicationFocus(hasFocus);
}

const GameViewRefs* AppLifetimeScope::TableViews() const
{
    return _game ? &_game->GameViewRefs : nullptr;
}

std::unique_ptr<HostedEdition> CreateMultiplayerEdition(const EditionPorts& ports, IHostChannel& host)
{
    return std::make_unique<AppLifetimeScope>(ports, host);
}

} // namespace Kavelo
