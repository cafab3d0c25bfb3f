#pragma once

#include "Flow/Touch/GameTouchHandler.h"

#include <memory>

namespace Kavelo {

/// Holds what every touch handler of the scene shares and builds one handler per game.
class GameTouchHandlerFactory {
public:
    /// The trail may be absent.
    GameTouchHandlerFactory(GameViewRefs& gameViewRefs, CurrentMatch& currentMatch,
        GameTurnBloc& gameTurnBloc, PublishStatusBloc& publishStatusBloc,
        PlayerHandDragHandler& playerHandDragHandler, IAppStateLogger* appStateLogger);
    virtual ~GameTouchHandlerFactory() = default;

    virtual std::unique_ptr<GameTouchHandler> Create(Game& game) const;

private:
    GameViewRefs& _gameViewRefs;
    CurrentMatch& _currentMatch;
    GameTurnBloc& _gameTurnBloc;
    PublishStatusBloc& _publishStatusBloc;
    PlayerHandDragHandler& _playerHandDragHandler;
    IAppStateLogger* _appStateLogger;
};

} // namespace Kavelo
