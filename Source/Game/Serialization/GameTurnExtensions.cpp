/*
 * Answers questions about a turn, nearly all of them from the state of its last event. The
 * overloads for an optional turn unwrap it and pass on to the plain ones, so the rules for a turn
 * without events are written once.
 */
#include "Game/Serialization/GameTurnExtensions.h"

namespace Kavelo {

namespace {

// Gives a pointer into the turn instead of a copy of the whole state. It is valid only while the
// turn lives, so it stays inside this file and the public queries return copies or plain values.
const GameData* Latest(const GameTurn& turn)
{
    return turn.GameEvents().empty() ? nullptr : &turn.GameEvents().back().GameData();
}

} // namespace

Option<GameEvent> GameTurnExtensions::LatestGameEvent(const GameTurn& turn)
{
    if (turn.GameEvents().empty())
        return {};
    return turn.GameEvents().back();
}

Option<GameEvent> GameTurnExtensions::LatestGameEvent(const Option<GameTurnRef>& turn)
{
    return turn.Bind([](const GameTurnRef& t) { return LatestGameEvent(*t); });
}

Option<GameData> GameTurnExtensions::LatestGameData(const GameTurn& turn)
{
    const GameData* latest = Latest(turn);
    if (!latest)
        return {};
    return *latest;
}

Option<GameData> GameTurnExtensions::LatestGameData(const Option<GameTurnRef>& turn)
{
    return turn.Bind([](const GameTurnRef& t) { return LatestGameData(*t); });
}

int GameTurnExtensions::LatestStep(const GameTurn& turn)
{
    const GameData* latest = Latest(turn);
    return latest ? latest->Step : 0;
}

// The first function answers for an absent turn, with the same 0 as a turn without events.
int GameTurnExtensions::LatestStep(const Option<GameTurnRef>& turn)
{
    return turn.Select([] { return 0; }, [](const GameTurnRef& t) { return LatestStep(*t); });
}

// The result is the same shared turn, not a copy. A turn without events is dropped before the
// predicate is asked.
Option<GameTurnRef> GameTurnExtensions::WhereGameData(
    const Option<GameTurnRef>& turn, const std::function<bool(const GameData&)>& predicate)
{
    return turn.Where([&](const GameTurnRef& t) {
        const GameData* latest = Latest(*t);
        return latest && predicate(*latest);
    });
}

// The comparison is strict: a turn ending at step 12 passes for 11 but not for 12.
Option<GameTurnRef> GameTurnExtensions::WhereStepGreaterThan(const Option<GameTurnRef>& turn, int step)
{
    return turn.Where([step](const GameTurnRef& t) { return LatestStep(*t) > step; });
}

// Relies on the events being in rising step order. With steps 4, 6 and 9, asking after 5 gives the
// state of step 6, and asking after 9 gives nothing.
Option<GameData> GameTurnExtensions::FirstGameDataAfterStep(const GameTurn& turn, int step)
{
    for (const GameEvent& gameEvent : turn.GameEvents())
        if (gameEvent.GameData().Step > step)
            return gameEvent.GameData();
    return {};
}

Option<GameData> GameTurnExtensions::FirstGameDataAfterStep(const Option<GameTurnRef>& turn, int step)
{
    return turn.Bind([step](const GameTurnRef& t) { return FirstGameDataAfterStep(*t, step); });
}

// Looks for the exact step, as steps may have gaps: a turn with 4 and 6 does not contain 5.
bool GameTurnExtensions::ContainsStep(const GameTurn& turn, int step)
{
    for (const GameEvent& gameEvent : turn.GameEvents())
        if (gameEvent.GameData().Step == step)
            return true;
    return false;
}

bool GameTurnExtensions::IsPlayersTurn(const GameTurn& turn)
{
    const GameData* latest = Latest(turn);
    return latest && latest->IsGoodGuysTurn;
}

// Equal scores do not count as a win.
bool GameTurnExtensions::DidPlayerWin(const GameTurn& turn)
{
    const GameData* latest = Latest(turn);
    return latest && latest->IsOver && latest->GoodGuy.Score > latest->BadGuy.Score;
}

// Unlike DidPlayerWin, this also holds while the game is still going on.
bool GameTurnExtensions::IsPlayerAhead(const GameTurn& turn)
{
    const GameData* latest = Latest(turn);
    return latest && latest->GoodGuy.Score > latest->BadGuy.Score;
}

// Reads the MostRecentScore of the last state; nothing is added up over the events.
int GameTurnExtensions::ScoreThisTurn(const GameTurn& turn)
{
    const GameData* latest = Latest(turn);
    return latest ? latest->MostRecentScore : 0;
}

} // namespace Kavelo
