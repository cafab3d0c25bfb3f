/*
 * Passes the scene-wide views, blocs and drag handler, kept as references, together with one game
 * into a new touch handler that the caller owns.
 */
#include "Flow/Setup/GameTouchHandlerFactory.h"

namespace Kavelo {

GameTouchHandlerFactory::GameTouchHandlerFactory(GameViewRefs& gameViewRefs, CurrentMatch& currentMatch,
    GameTurnBloc& gameTurnBloc, PublishStatusBloc& publishStatusBloc,
    PlayerHandDragHandler& playerHandDragHandler, IAppStateLogger* appStateLogger)
    : _gameViewRefs(gameViewRefs), _currentMatch(currentMatch), _gameTurnBloc(gameTurnBloc),
      _publishStatusBloc(publishStatusBloc), _playerHandDragHandler(playerHandDragHandler),
      _appStateLogger(appStateLogger)
{
}

// The handler stores a reference to the game and subscribes on construction, so it must be
// destroyed before the game is.
std::unique_ptr<GameTouchHandler> GameTouchHandlerFactory::Create(Game& game) const
{
    return std::make_unique<GameTouchHandler>(game, _gameViewRefs, _currentMatch, _appStateLogger,
        _publishStatusBloc, _gameTurnBloc, _playerHandDragHandler);
}

} // namespace Kavelo
