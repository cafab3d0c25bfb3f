#pragma once

#include "Game/Serialization/GameTurn.h"
#include "Tools/Functional/Option.h"

#include <functional>

namespace Kavelo::GameTurnExtensions {

// Queries over a turn; "latest" is its last event. An absent turn behaves like a turn without events.

Option<GameEvent> LatestGameEvent(const GameTurn& turn);
Option<GameEvent> LatestGameEvent(const Option<GameTurnRef>& turn);
Option<GameData> LatestGameData(const GameTurn& turn);
Option<GameData> LatestGameData(const Option<GameTurnRef>& turn);
/// 0 without events.
int LatestStep(const GameTurn& turn);
int LatestStep(const Option<GameTurnRef>& turn);
/// The turn while its latest state exists and satisfies the predicate.
Option<GameTurnRef> WhereGameData(
    const Option<GameTurnRef>& turn, const std::function<bool(const GameData&)>& predicate);
Option<GameTurnRef> WhereStepGreaterThan(const Option<GameTurnRef>& turn, int step);
/// The state of the first event, in order, whose step is greater.
Option<GameData> FirstGameDataAfterStep(const GameTurn& turn, int step);
Option<GameData> FirstGameDataAfterStep(const Option<GameTurnRef>& turn, int step);
bool ContainsStep(const GameTurn& turn, int step);
bool IsPlayersTurn(const GameTurn& turn);
/// The latest state is over with the local player ahead.
bool DidPlayerWin(const GameTurn& turn);
bool IsPlayerAhead(const GameTurn& turn);
int ScoreThisTurn(const GameTurn& turn);

} // namespace Kavelo::GameTurnExtensions
