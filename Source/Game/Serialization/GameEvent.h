#pragma once

#include "Game/GameData.h"

#include <string>

namespace Kavelo {

/// One recorded rule event: its key, the match, and the whole state right after it.
class GameEvent {
public:
    /// The key and the match are required (ArgumentNullException naming "eventKey" or "matchUuid").
    GameEvent(std::string eventKey, Kavelo::GameData gameData, std::string matchUuid);

    const std::string& EventKey() const { return _eventKey; }
    const std::string& MatchUuid() const { return _matchUuid; }
    const Kavelo::GameData& GameData() const { return _gameData; }

    /// The same event with a fresh copy of the state.
    GameEvent Copy() const;
    /// "Key:{key}\nData:{state dump}".
    std::string ToString() const;

    bool operator==(const GameEvent& other) const = default;

private:
    std::string _eventKey;
    std::string _matchUuid;
    Kavelo::GameData _gameData;
};

namespace GameEventExtensions {
/// The event as the other player records it: key and state mirrored, same match.
GameEvent CopyWithSwappedPlayers(const GameEvent& gameEvent);
} // namespace GameEventExtensions

} // namespace Kavelo
