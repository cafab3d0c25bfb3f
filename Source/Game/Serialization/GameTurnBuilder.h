#pragma once

#include "Game/Serialization/GameTurn.h"
#include "Tools/Functional/Option.h"

#include <string>
#include <vector>

namespace Kavelo {

/// Builds the turn being played: events are appended in rising step order, for one match.
class GameTurnBuilder {
public:
    /// An open turn without events.
    GameTurnBuilder() = default;
    /// Continues a turn: its open flag and its events, without the step check.
    explicit GameTurnBuilder(const GameTurn& existingTurn);

    /// Appends an event; a missing state, a step that does not rise, or another match than the
    /// turn's is refused with a warning and leaves the turn as it was.
    void AddGameEvent(
        const std::string& matchUuid, const std::string& eventKey, const Option<GameData>& gameDataOpt);
    void CloseTurn() { _isTurnOpen = false; }
    /// Nothing until an event has been appended.
    Option<GameTurnRef> Build() const;

private:
    bool AcceptsMatch(const std::string& matchUuid) const;

    std::vector<GameEvent> _gameEvents;
    bool _isTurnOpen = true;
    int _currentStep = 0;
};

} // namespace Kavelo
