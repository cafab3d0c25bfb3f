#pragma once

#include "Match/Blocs/MatchBloc.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Runtime/Subscription.h"
#include "Runtime/Task.h"
#include "Tools/Bloc/ICubit.h"
#include "Tools/Diagnostics/Remote.h"
#include "UI/Views/DIComponent.h"

#include <memory>

namespace Kavelo {

class Game;
class GameController;
class GameControllerFactory;
class GameTouchHandler;
class GameTouchHandlerFactory;
class IAvatarService;
class IGameReloader;

/// Turns a loaded match into a running game and tears it down again. For each loaded match it builds
/// the rules engine, a touch handler and a game controller, gives the players' pictures a moment to
/// arrive, and starts the controller; a switch or an unload clears the game. It also answers the
/// reload prompt.
class GameSetup : public DIComponent {
public:
    using LoaderBloc = IBloc<MatchLoaderBlocState, MatchLoaderBlocEvent>;

    /// The game starts no sooner than this after its load began, in real time.
    static constexpr Seconds MinimumLoadTime {0.5};

    /// The trail may be absent.
    void SetDependencies(GameControllerFactory& gameControllerFactory,
        GameTouchHandlerFactory& gameTouchHandlerFactory, LoaderBloc& matchLoaderBloc, MatchBloc& matchBloc,
        IGameReloader& gameReloader, IAvatarService& avatarService, IAppStateLogger* appStateLogger);

    bool IsGameLoaded() const { return _gameLoaded; }
    const GameController* Controller() const { return _controller.get(); }
    const GameTouchHandler* TouchHandler() const { return _touchHandler.get(); }
    const Kavelo::Game* Game() const { return _game.get(); }

protected:
    void Init() override;
    void OnDestroy() override;

private:
    static Task<> Initialise(GameSetup* setup);
    static Task<> LoadGame(GameSetup* setup, MatchRef match);
    static Task<> WaitForAvatars(GameSetup* setup);
    static Task<> WaitMinimumLoadTime();
    void Subscribe();
    void OnLoaderState(const MatchLoaderBloc::StatePtr& state);
    void OnMatchState(const MatchBloc::StatePtr& state);
    void CheckLoad();
    void ClearGame();
    void ReloadMatch();
    void Trail(std::string_view line) const;

    GameControllerFactory* _gameControllerFactory = nullptr;
    GameTouchHandlerFactory* _gameTouchHandlerFactory = nullptr;
    LoaderBloc* _matchLoaderBloc = nullptr;
    MatchBloc* _matchBloc = nullptr;
    IGameReloader* _gameReloader = nullptr;
    IAvatarService* _avatarService = nullptr;
    IAppStateLogger* _appStateLogger = nullptr;
    bool _gameLoaded = false;
    // The game's engine outlives the handler and the controller that hold it.
    std::unique_ptr<Kavelo::Game> _game;
    std::unique_ptr<GameTouchHandler> _touchHandler;
    std::shared_ptr<GameController> _controller;
    Disposables _subscriptions;
    TaskScope _tasks;
};

} // namespace Kavelo
