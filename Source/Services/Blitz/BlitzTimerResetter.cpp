/*
 * Watches the open turn and requests a new blitz clock for certain events in it. Start subscribes,
 * and each open-turn state then goes through OnOpenTurn, which scans the turn's events and
 * compares their steps with a cursor kept per match. Since a state can repeat events seen before,
 * the cursor decides which ones are new.
 */
#include "Services/Blitz/BlitzTimerResetter.h"

#include "Game/Serialization/GameEventType.h"
#include "Models/MatchExtensions.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/InstanceTracker.h"
#include "Tools/Diagnostics/Remote.h"

namespace Kavelo {

namespace {
bool RestartsTheClock(const GameEvent& gameEvent)
{
    return gameEvent.EventKey() == GameEventType::HandDealt ||
        gameEvent.EventKey() == GameEventType::BadGuyPassed;
}
} // namespace

BlitzTimerResetter::BlitzTimerResetter(
    IMatchRepository& matchRepository, CurrentMatch& currentMatch, GameTurnBloc& gameTurnBloc)
    : _matchRepository(matchRepository), _currentMatch(currentMatch), _gameTurnBloc(gameTurnBloc)
{
    InstanceTracker::Register(*this);
}

BlitzTimerResetter::~BlitzTimerResetter()
{
    _disposables.Dispose();
    InstanceTracker::Deregister(*this);
}

void BlitzTimerResetter::Start()
{
    _disposables += _gameTurnBloc.When<GameTurnBloc::OpenTurn>().Subscribe(
        [this](const std::shared_ptr<const GameTurnBloc::OpenTurn>& openTurn) { OnOpenTurn(*openTurn); });
}

void BlitzTimerResetter::Dispose()
{
    _disposables.Dispose();
}

void BlitzTimerResetter::OnOpenTurn(const GameTurnBloc::OpenTurn& openTurn)
{
    const auto match = _currentMatch.Match();
    if (!MatchExtensions::IsType(match, MatchType::Blitz) || !MatchExtensions::IsPlayersTurn(match))
        return;
    const auto matchUuid = MatchExtensions::GetMatchUuid(match);
    // A match seen for the first time starts with the cursor at 0. The reference writes straight
    // into the map, so the progress outlasts this call.
    auto& cursor = _stepCursors[matchUuid];
    for (const auto& gameEvent : openTurn.GameTurn->GameEvents()) {
        if (!RestartsTheClock(gameEvent))
            continue;
        const int step = gameEvent.GameData().Step;
        // With the cursor at 4 and matching events at steps 3, 6 and 8, step 3 is skipped and the
        // clock is reset for 6 and 8.
        if (step <= cursor)
            continue;
        try {
            _matchRepository.ResetBlitzTimer(matchUuid);
        } catch (...) {
            // The cursor stays, so the next state of the open turn tries this event again.
            Remote::Log(*this, "ResetTimer", ExceptionExtensions::Log(std::current_exception()));
            // Going on to a later event could move the cursor past the failed one, which would
            // then never be retried.
            return;
        }
        // Moved only after the reset returned without an exception.
        cursor = step;
    }
}

} // namespace Kavelo
