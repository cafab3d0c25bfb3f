/*
 * Drives the life of one game from two state streams, the match loader's and the match's. Either
 * can lead to CheckLoad, which starts LoadGame once the loader is in Loaded and the match may be
 * played. LoadGame builds the parts, waits for the pictures and starts the controller. The loaded
 * flag ties this together: it is set before that wait and cleared by ClearGame. SetDependencies
 * has to come before Subscribe, which uses the pointers unchecked.
 */
#include "Flow/Setup/GameSetup.h"

#include "Flow/Controller/GameController.h"
#include "Flow/Controller/IGameReloader.h"
#include "Flow/Setup/GameControllerFactory.h"
#include "Flow/Setup/GameTouchHandlerFactory.h"
#include "Flow/Touch/GameTouchHandler.h"
#include "Game/Rules/Game.h"
#include "Game/Rules/GameFactory.h"
#include "Models/MatchExtensions.h"
#include "Models/MultiplayerMatch.h"
#include "Runtime/Errors.h"
#include "Services/Avatars/IAvatarService.h"
#include "Tools/Constants/Timing.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"

#include <exception>

namespace Kavelo {

void GameSetup::SetDependencies(GameControllerFactory& gameControllerFactory,
    GameTouchHandlerFactory& gameTouchHandlerFactory, LoaderBloc& matchLoaderBloc, MatchBloc& matchBloc,
    IGameReloader& gameReloader, IAvatarService& avatarService, IAppStateLogger* appStateLogger)
{
    _gameControllerFactory = &gameControllerFactory;
    _gameTouchHandlerFactory = &gameTouchHandlerFactory;
    _matchLoaderBloc = &matchLoaderBloc;
    _matchBloc = &matchBloc;
    _gameReloader = &gameReloader;
    _avatarService = &avatarService;
    _appStateLogger = appStateLogger;
    // Called last, so that whatever it sets off finds the pointers filled in.
    OnDependenciesSet();
}

void GameSetup::Init()
{
    // Runs in the task scope, so that OnDestroy can cancel it while it still waits for its frame.
    _tasks.Start(Initialise(this));
}

Task<> GameSetup::Initialise(GameSetup* setup)
{
    // The scene's other views finish their own setup in the frame that injects them.
    co_await NextFrame();
    setup->Subscribe();
}

void GameSetup::Subscribe()
{
    _subscriptions += _gameReloader->OnConfirmReload.Subscribe([this] { ReloadMatch(); });
    // States that arrive before the component is live are stale by the time it is; from the first one
    // that arrives while it is, all pass.
    _subscriptions +=
        _matchLoaderBloc->OnStateChanges()
            .SkipWhile([this](const MatchLoaderBloc::StatePtr&) { return !IsActiveAndEnabled(); })
            .Subscribe([this](const MatchLoaderBloc::StatePtr& state) { OnLoaderState(state); });
    _subscriptions += _matchBloc->OnStateChanges()
                          .SkipWhile([this](const MatchBloc::StatePtr&) { return !IsActiveAndEnabled(); })
                          .Subscribe([this](const MatchBloc::StatePtr& state) { OnMatchState(state); });
}

void GameSetup::OnDestroy()
{
    // Subscriptions go first, so that no state can start another load after the tasks have been
    // cancelled.
    _subscriptions.Dispose();
    _tasks.CancelAll();
}

void GameSetup::OnLoaderState(const MatchLoaderBloc::StatePtr& state)
{
    if (dynamic_cast<const MatchLoaderBloc::Loaded*>(state.get()))
        CheckLoad();
    else if (dynamic_cast<const MatchLoaderBloc::Switching*>(state.get()) ||
        dynamic_cast<const MatchLoaderBloc::NotLoaded*>(state.get()))
        ClearGame();
}

void GameSetup::OnMatchState(const MatchBloc::StatePtr& state)
{
    // The match may become playable after the loader has reached Loaded, as when a blitz opponent
    // arrives, so match states try the load again.
    if (dynamic_cast<const MatchBloc::MatchState*>(state.get()))
        CheckLoad();
}

void GameSetup::CheckLoad()
{
    if (_gameLoaded)
        return;
    // Match states that come too early are dropped here; the loader's own Loaded state calls
    // CheckLoad again.
    if (!dynamic_cast<const MatchLoaderBloc::Loaded*>(_matchLoaderBloc->CurrentState().get()))
        return;
    const MatchOption match = _matchBloc->CurrentMatch();
    // A blitz match waiting for its opponent starts once the opponent has come.
    if (dynamic_cast<const MatchBloc::LoadingMatch*>(_matchBloc->CurrentState().get()) &&
        MatchExtensions::IsType(match, MatchType::Blitz))
        return;
    // An absent match counts as not cancelled and goes on to the exception below.
    const bool cancelled =
        match
            .Map([](const MatchRef& m) {
                const auto* multiplayer = dynamic_cast<const MultiplayerMatch*>(m.get());
                return multiplayer && multiplayer->Status() == MultiplayerMatchStatus::Cancelled;
            })
            .GetOrElse(false);
    if (cancelled)
        return;
    if (match.IsNothing()) {
        Trail("GameSetup: No match to load");
        throw InvalidOperationException("No match to load");
    }
    match.ForEach([this](const MatchRef& m) { _tasks.Start(LoadGame(this, m)); });
}

Task<> GameSetup::LoadGame(GameSetup* setup, MatchRef match)
{
    if (setup->_gameLoaded)
        co_return;
    // Set before the wait, so that no second load starts while this one waits.
    setup->_gameLoaded = true;
    try {
        setup->Trail("GameSetup: LoadGame: Start");
        // ClearGame resets the controller along with the flag, so one found here means that the
        // two are out of step.
        if (setup->_controller)
            throw InvalidOperationException("LoadGame with existing controller");
        setup->_game = GameFactory::Create(*match);
        // Stamped before the handler and controller are built. The touch handler later compares
        // this uuid with the current match before it posts a notification.
        setup->_game->GameData.MatchUuid = match->Uuid();
        setup->_touchHandler = setup->_gameTouchHandlerFactory->Create(*setup->_game);
        setup->_controller =
            setup->_gameControllerFactory->Create(*setup->_game, *setup->_gameReloader, match->Uuid());
        // A clear during the wait forgets this controller, and a later load may build another; only the
        // one built here may be started by this load.
        const std::weak_ptr<GameController> built = setup->_controller;

        setup->Trail("GameSetup: LoadGame: Pre-avatar fetch");
        co_await WaitForAvatars(setup);
        setup->Trail("GameSetup: LoadGame: Post-avatar fetch");
        // The lock fails when a clear has released the last reference. The comparison covers a
        // controller that something else still holds although this setup has dropped or replaced
        // it.
        const auto controller = built.lock();
        if (!controller || controller != setup->_controller)
            co_return;
        controller->StartGame();
    } catch (...) {
        // The loaded flag stays set after a failure, so later states start no new load until
        // ClearGame has run.
        Remote::Log(*setup, "Error on LoadGame", ExceptionExtensions::Log(std::current_exception()));
    }
}

Task<> GameSetup::WaitForAvatars(GameSetup* setup)
{
    // The minimum time is awaited alongside the pictures: if they arrive after 0.1 s the wait
    // still lasts 0.5 s, and if they take 0.8 s it lasts 0.8 s, as far as the timeout allows.
    Task<> all = WhenAll(WaitMinimumLoadTime(), setup->_avatarService->CachePlayerSprite(),
        setup->_avatarService->CacheOpponentSprite(setup->_matchBloc->CurrentMatch()));
    // Slow pictures must not hold the game back: it starts without them.
    try {
        // Only a timeout is absorbed here; another exception from this wait travels on to
        // LoadGame's handler.
        co_await Timeout(std::move(all), Timing::AvatarPrecacheTimeout);
    } catch (const TimeoutException&) {
    }
}

Task<> GameSetup::WaitMinimumLoadTime()
{
    co_await DelayRealTime(MinimumLoadTime);
}

void GameSetup::ClearGame()
{
    // Switching may be followed by NotLoaded; the second call finds nothing to clear.
    if (!_gameLoaded)
        return;
    _gameLoaded = false;
    // A load that threw halfway may have left either part unbuilt, hence the null checks.
    if (_controller)
        _controller->ClearGame();
    if (_touchHandler)
        _touchHandler->Dispose();
    if (_controller)
        _controller->Dispose();
    _touchHandler.reset();
    _controller.reset();
    // The engine goes last, because the handler and the controller were built on references to it.
    _game.reset();
}

void GameSetup::ReloadMatch()
{
    // The running game is not cleared here. That happens when the loader reports Switching or
    // NotLoaded.
    _matchLoaderBloc->PushEvent(std::make_shared<MatchLoaderBloc::ReloadMatch>());
}

void GameSetup::Trail(std::string_view line) const
{
    if (_appStateLogger)
        _appStateLogger->Log(line);
}

} // namespace Kavelo
