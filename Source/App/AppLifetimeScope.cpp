/*
 * Wires the multiplayer edition together, starts it and takes it down. Whether the host has a
 * channel decides which bridge carries the traffic; the services above the bus are the same either
 * way. The constructor builds the services, starts the entry points and then the start-up task,
 * which loads the game scene; BuildSceneScope gives that scene its scope. The destructor undoes
 * this from the top down: task, scene, entry points, then the bus.
 */
#include "App/AppLifetimeScope.h"

#include "App/GameLifetimeScope.h"
#include "Developer/Services/DeveloperHost.h"
#include "Runtime/Errors.h"
#include "Scenes/Developer/DeveloperMenuScenes.h"
#include "Tools/Constants/Names.h"

namespace Kavelo {

namespace {

// This and HostBridgeFor test the same channel in opposite ways, so exactly one of the two results
// is non-null.
std::unique_ptr<DeveloperHost> DeveloperHostFor(const EditionHost& host, MainLoop& loop)
{
    return host.Channel ? nullptr : std::make_unique<DeveloperHost>(loop);
}

std::unique_ptr<FlutterTMBridge> HostBridgeFor(
    const EditionHost& host, TopicMessageSerializer& serializer, MainLoop& loop)
{
    return host.Channel ? std::make_unique<FlutterTMBridge>(*host.Channel, serializer, loop) : nullptr;
}

} // namespace

// Members are built in the order of their declaration in the header, not of this list, so a
// service must be declared after those whose state it needs. Bridge relies on this: it binds to
// the Flutter bridge when there is one, otherwise to the developer host's, and both pointers must
// already be set.
AppLifetimeScope::AppLifetimeScope(const EditionPorts& ports, EditionHost host)
    : Ports(ports), AppController(ports.Stage), TopicMessageSerializer(LocalUser, ClientInfo),
      DeveloperHost(DeveloperHostFor(host, ports.Loop)),
      FlutterTMBridge(HostBridgeFor(host, TopicMessageSerializer, ports.Loop)),
      Bridge(FlutterTMBridge ? static_cast<ITopicMessageBridge&>(*FlutterTMBridge) : DeveloperHost->Bridge()),
      TopicMessageBus(Bridge), ApiTorilRequest(ports.Http), ServerTime(ports.Loop),
      PublishStatusBloc(MatchBloc, AppStateLogger), MatchUpdater(MatchBloc, GameTurnBloc),
      BusMatchRepository(TopicMessageBus, AppStateLogger),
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
    // Waits until here because the bus is built after the developer host, on top of its bridge.
    if (DeveloperHost)
        DeveloperHost->Attach(TopicMessageBus, LocalUser);
    if (host.DeveloperMenus || DeveloperHost)
        Developer.emplace(TopicMessageBus);
    // The centre keeps a delegate to this object, so the destructor must remove it with the same
    // method and type.
    NotificationCenter::Instance().AddListener(
        OnNotificationDelegate::Of<&AppLifetimeScope::OnGameStarting>(this),
        NotificationType::GameHUDShouldShow);
    FrameRate.Start();
    GameSettings.Start();
    MatchStatusMessenger.Start();
    RealtimeMatchConfirmer.Start();
    // Comes last, since the scene's scope is built on the services started above.
    _tasks.Start(StartUp(this));
}

AppLifetimeScope::~AppLifetimeScope()
{
    // Stops a start-up still in progress, so that it cannot go on loading a scene into a root
    // being torn down.
    _tasks.CancelAll();
    // The scene goes first: its views and entry points still reach the services below.
    _game.reset();
    // The entry points stop in the reverse of their starting order.
    RealtimeMatchConfirmer.Dispose();
    MatchStatusMessenger.Dispose();
    GameSettings.Dispose();
    FrameRate.Dispose();
    NotificationCenter::Instance().RemoveListener(
        OnNotificationDelegate::Of<&AppLifetimeScope::OnGameStarting>(this),
        NotificationType::GameHUDShouldShow);
    // Only after the listener is gone, as a late notification would create the tracker again.
    _statTracker.reset();
    Developer.reset();
    // From here on the host's texts reach nobody.
    if (DeveloperHost)
        DeveloperHost->Detach();
    TopicMessageBus.Dispose();
}

Task<> AppLifetimeScope::StartUp(AppLifetimeScope* scope)
{
    scope->AppStateLogger.Log("APP LAUNCHED");
    co_await scope->SceneLoader.LoadScene(std::string(SceneName::Game));
}

void AppLifetimeScope::ReceiveFromHost(std::string json)
{
    if (FlutterTMBridge)
        FlutterTMBridge->ReceiveTopicMessage(std::move(json));
}

bool AppLifetimeScope::TakesHostMessages() const
{
    return FlutterTMBridge != nullptr;
}

void AppLifetimeScope::BuildSceneScope(std::string_view sceneName, Node& root)
{
    if (sceneName != SceneName::Game)
        throw ArgumentException(
            "The multiplayer edition has no scene " + std::string(sceneName), "sceneName");
    // Frees the old scope before the new one is constructed, so two never exist at once. If the
    // constructor throws, the pointer stays null.
    _game.reset();
    _game = std::make_unique<GameLifetimeScope>(*this, root);
    if (Developer)
        AddDeveloperMenus(root);
}

// Reads Developer without a check; the caller makes sure that it is set.
void AppLifetimeScope::AddDeveloperMenus(Node& root)
{
    // Over the table and its overlays, so that they cover the screen while no match is loaded.
    const DeveloperMenuViews views = BuildDeveloperMenus(root);
    InjectDeveloperMenus(views,
        {MatchLoaderBloc, LocalUser, GameSettings, Ports.Preferences, TopicMessageBus, TopicMessageSerializer,
            Developer->MatchRepository, Developer->UserRepository, Developer->ServerEnvPersister});
}

// Runs at each showing of the game HUD, but only the first creates the tracker.
void AppLifetimeScope::OnGameStarting(const Notification&)
{
    // The statistics count an opening once a game starts in it.
    if (!_statTracker)
        _statTracker.emplace(Ports.Preferences);
}

// The pointer is into the current game scope and dangles once the scene is rebuilt or the root
// destroyed.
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

std::unique_ptr<HostedEdition> CreateMultiplayerEdition(
    const EditionPorts& ports, IHostChannel& host, bool developerMenus)
{
    return std::make_unique<AppLifetimeScope>(ports, EditionHost {&host, developerMenus});
}

std::unique_ptr<Edition> CreateDeveloperEdition(const EditionPorts& ports)
{
    return std::make_unique<AppLifetimeScope>(ports, EditionHost {nullptr, true});
}

} // namespace Kavelo
