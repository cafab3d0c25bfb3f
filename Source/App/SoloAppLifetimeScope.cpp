/*
 * Builds the solo edition's process-wide services and then starts a task that loads the game
 * scene. The load comes back through SceneLoader into BuildSceneScope, which creates the scope
 * that _game owns. Until then the accessors return null.
 */
#include "App/SoloAppLifetimeScope.h"

#include "App/SoloGameLifetimeScope.h"
#include "Runtime/Errors.h"
#include "Tools/Constants/Names.h"

namespace Kavelo {

// SceneLoader receives this object half built, which works because its constructor only stores the
// reference; the first load starts in the body.
SoloAppLifetimeScope::SoloAppLifetimeScope(const EditionPorts& ports)
    : Ports(ports), AppController(ports.Stage),
      LocalUser(std::make_shared<const User>(LocalUserUuid, LocalUserName)), ApiTorilRequest(ports.Http),
      SoloSavedGameManager(ports.Preferences), SoloGameSettings(ports.Preferences),
      GameSettings(SoloGameSettings), PublishStatusBloc(MatchBloc, AppStateLogger),
      MatchUpdater(MatchBloc, GameTurnBloc), SoloMatchRepository(SoloSavedGameManager),
      MatchRepository(SoloMatchRepository, PublishStatusBloc),
      MatchLoaderBloc(LocalUser, MatchBloc, MatchUpdater, MatchRepository, AppStateLogger),
      RemoteLogger(ApiTorilRequest, LocalUser, MatchBloc, ClientInfo, AppStateLogger, WarningRateLimit,
          {ports.DeviceModel, ports.OperatingSystem}),
      AudioHaptics(ports.Sound, ports.Haptics, AudioHapticLibrary::Standard()),
      SceneLoader(*this, ports.Loop, ports.Stage), FrameRate(MatchLoaderBloc, ports.Stage)
{
    // The listener is added before the start-up task, so a game that starts during the load is
    // noticed too.
    NotificationCenter::Instance().AddListener(
        OnNotificationDelegate::Of<&SoloAppLifetimeScope::OnGameStarting>(this),
        NotificationType::GameHUDShouldShow);
    FrameRate.Start();
    _tasks.Start(StartUp(this));
}

SoloAppLifetimeScope::~SoloAppLifetimeScope()
{
    // Cancelled first, so that the start-up cannot resume on a scope that is being torn down.
    _tasks.CancelAll();
    // The scene goes first: its views still reach the services below while they are torn down.
    _game.reset();
    FrameRate.Dispose();
    NotificationCenter::Instance().RemoveListener(
        OnNotificationDelegate::Of<&SoloAppLifetimeScope::OnGameStarting>(this),
        NotificationType::GameHUDShouldShow);
    _statTracker.reset();
}

// The coroutine keeps a bare pointer to the scope, which holds because the destructor cancels
// _tasks before anything else.
Task<> SoloAppLifetimeScope::StartUp(SoloAppLifetimeScope* scope)
{
    scope->AppStateLogger.Log("APP LAUNCHED");
    co_await scope->SceneLoader.LoadScene(std::string(SceneName::SoloGame));
}

void SoloAppLifetimeScope::BuildSceneScope(std::string_view sceneName, Node& root)
{
    // SceneLoader::Load catches this, unloads the scene and rethrows; LoadScene then reports it.
    if (sceneName != SceneName::SoloGame)
        throw ArgumentException("The solo edition has no scene " + std::string(sceneName), "sceneName");
    // Assignment alone would build the new scope while the old one still lived. After the reset, a
    // constructor that throws leaves _game null.
    _game.reset();
    _game = std::make_unique<SoloGameLifetimeScope>(*this, root);
}

// Three games in one process make one tracker, and a launch without a game makes none.
void SoloAppLifetimeScope::OnGameStarting(const Notification&)
{
    // The statistics count an opening once a game starts in it.
    if (!_statTracker)
        _statTracker.emplace(Ports.Preferences);
}

const AnimationQueue* SoloAppLifetimeScope::Animations() const
{
    // The pointer leads into _game and ends with that scope.
    return _game ? &_game->AnimationQueue : nullptr;
}

const GameViewRefs* SoloAppLifetimeScope::TableViews() const
{
    return _game ? &_game->GameViewRefs : nullptr;
}

std::unique_ptr<Edition> CreateSoloEdition(const EditionPorts& ports)
{
    return std::make_unique<SoloAppLifetimeScope>(ports);
}

} // namespace Kavelo
