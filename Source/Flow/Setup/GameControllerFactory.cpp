/*
 * Passes the scene-wide collaborators, kept as references, together with one game, its reloader
 * and its match uuid into a new controller.
 */
#include "Flow/Setup/GameControllerFactory.h"

namespace Kavelo {

GameControllerFactory::GameControllerFactory(CurrentMatch& currentMatch, GameTurnBloc& gameTurnBloc,
    InterstitialTracker& interstitialTracker, PublishStatusBloc& publishStatusBloc,
    IAppStateLogger* appStateLogger)
    : _currentMatch(currentMatch), _gameTurnBloc(gameTurnBloc), _interstitialTracker(interstitialTracker),
      _publishStatusBloc(publishStatusBloc), _appStateLogger(appStateLogger)
{
}

std::shared_ptr<GameController> GameControllerFactory::Create(
    Game& game, IGameReloader& gameReloader, std::string matchUuid) const
{
    // The controller is given the game by reference, so the caller has to keep the engine alive as
    // long as the controller uses it.
    return std::make_shared<GameController>(game, _gameTurnBloc, _currentMatch, _interstitialTracker,
        _publishStatusBloc, gameReloader, _appStateLogger, std::move(matchUuid));
}

} // namespace Kavelo
