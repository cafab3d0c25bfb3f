#pragma once

#include "Game/Serialization/GameEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Kavelo {

/// A turn of a match as it travels: its events in rising step order, and whether it is still being
/// played. Immutable; shared as std::shared_ptr<const GameTurn>.
class GameTurn {
public:
    GameTurn(bool isTurnOpen, std::vector<GameEvent> gameEvents)
        : _isTurnOpen(isTurnOpen), _gameEvents(std::move(gameEvents))
    {
    }

    const std::vector<GameEvent>& GameEvents() const { return _gameEvents; }
    bool IsTurnOpen() const { return _isTurnOpen; }

    /// "Open: {True|False}\n" then every event's text, one after another.
    std::string ToString() const;

private:
    bool _isTurnOpen;
    std::vector<GameEvent> _gameEvents;
};

using GameTurnRef = std::shared_ptr<const GameTurn>;

} // namespace Kavelo
