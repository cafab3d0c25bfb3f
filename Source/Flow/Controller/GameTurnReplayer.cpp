/*
 * Turns a stored turn into posts on the shared notification centre. The step given at construction
 * is the dividing line: events at or below it are skipped, later ones go out in order under the
 * type their key maps to. ReplayTurn asks HasNewData first, so a turn with nothing later posts
 * nothing at all, not even the closing layout.
 */
#include "Flow/Controller/GameTurnReplayer.h"

#include "Game/GameDataHelper.h"
#include "Game/Serialization/GameEventType.h"
#include "Game/Serialization/GameTurnExtensions.h"
#include "Runtime/Errors.h"
#include "Tools/NotificationCenter/NotificationCenter.h"

#include <fmt/format.h>

namespace Kavelo {

GameTurnReplayer::GameTurnReplayer(GameTurnRef gameTurn, int currentStep, IAppStateLogger* appStateLogger)
    : _gameTurn(std::move(gameTurn)), _currentStep(currentStep), _appStateLogger(appStateLogger)
{
    if (!_gameTurn)
        throw ArgumentNullException("gameTurn");
}

bool GameTurnReplayer::HasNewData() const
{
    if (_gameTurn->GameEvents().empty())
        return false;
    return GameTurnExtensions::FirstGameDataAfterStep(*_gameTurn, _currentStep).IsSomething();
}

void GameTurnReplayer::ShowBonesOnBoard() const
{
    // With no state after the step the body never runs, so no empty post goes out.
    GameTurnExtensions::FirstGameDataAfterStep(*_gameTurn, _currentStep)
        .ForEach([](const GameData& gameData) {
            PostNotification(NotificationType::ShowBonesOnBoardOperation, gameData);
        });
}

void GameTurnReplayer::ReplayTurn() const
{
    if (!HasNewData())
        return;
    for (const auto& gameEvent : _gameTurn->GameEvents()) {
        const int step = gameEvent.GameData().Step;
        // With a current step of 5, events of steps 5, 6 and 7 give posts for 6 and 7.
        if (step <= _currentStep)
            continue;
        if (_appStateLogger)
            _appStateLogger->Log(fmt::format("GTR: play step:{}", step));
        PostNotification(GameEventType::NotificationFromKey(gameEvent.EventKey()), gameEvent.GameData());
    }
    // The table ends laid out in the turn's final state, whatever the events left undone.
    PostNotification(NotificationType::LayoutGame, GameTurnExtensions::LatestGameData(*_gameTurn));
}

void GameTurnReplayer::PostNotification(NotificationType type, const Option<GameData>& gameData)
{
    // An empty option still posts the bare type, without data.
    gameData.Switch([type] { NotificationCenter::Instance().PostNotification(type); },
        [type](const GameData& data) {
            NotificationCenter::Instance().PostNotification(type, GameDataHelper::Copy(data));
        });
}

} // namespace Kavelo
