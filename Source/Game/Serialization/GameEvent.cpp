/*
 * Holds a recorded event together and mirrors it for the other player, where key and state have to
 * be swapped as a pair.
 */
#include "Game/Serialization/GameEvent.h"

#include "Game/GameDataHelper.h"
#include "Game/Serialization/GameEventType.h"
#include "Runtime/Errors.h"

namespace Kavelo {

GameEvent::GameEvent(std::string eventKey, Kavelo::GameData gameData, std::string matchUuid)
    : _eventKey(std::move(eventKey)), _matchUuid(std::move(matchUuid)), _gameData(gameData)
{
    // The checks read the members because the parameters have already been moved from. With both
    // empty, the exception names "eventKey".
    if (_eventKey.empty())
        throw ArgumentNullException("eventKey");
    if (_matchUuid.empty())
        throw ArgumentNullException("matchUuid");
}

GameEvent GameEvent::Copy() const
{
    return GameEvent(_eventKey, GameDataHelper::Copy(_gameData), _matchUuid);
}

std::string GameEvent::ToString() const
{
    // The match uuid is left out of the text.
    return "Key:" + _eventKey + "\nData:" + _gameData.ToString();
}

GameEvent GameEventExtensions::CopyWithSwappedPlayers(const GameEvent& gameEvent)
{
    return GameEvent(GameEventType::SwapPlayerKey(gameEvent.EventKey()),
        GameDataHelper::CopyWithSwappedPlayers(gameEvent.GameData()), gameEvent.MatchUuid());
}

} // namespace Kavelo
