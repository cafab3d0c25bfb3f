#pragma once

#include "Flow/Controller/GameController.h"

#include <memory>
#include <string>

namespace Kavelo {

/// Holds what every game controller of the scene shares and builds one controller per game.
class GameControllerFactory {
public:
    /// The trail may be absent.
    GameControllerFactory(CurrentMatch& currentMatch, GameTurnBloc& gameTurnBloc,
        InterstitialTracker& interstitialTracker, PublishStatusBloc& publishStatusBloc,
        IAppStateLogger* appStateLogger);
    virtual ~GameControllerFactory() = default;

    virtual std::shared_ptr<GameController> Create(
        Game& game, IGameReloader& gameReloader, std::string matchUuid) const;

private:
    CurrentMatch& _currentMatch;
    GameTurnBloc& _gameTurnBloc;
    InterstitialTracker& _interstitialTracker;
    PublishStatusBloc& _publishStatusBloc;
    IAppStateLogger* _appStateLogger;
};

} // namespace Kavelo
