/*
 * Collects the events of one turn and guards what may join them. Each added event has to pass the
 * step check and then the match check, and a refusal is logged and changes nothing. Build hands
 * out a separate immutable turn, so the builder can go on afterwards.
 */
#include "Game/Serialization/GameTurnBuilder.h"

#include "Tools/Diagnostics/Remote.h"

#include <fmt/format.h>

namespace Kavelo {

namespace {

/// The match uuid of turns written before computer matches carried their own.
constexpr std::string_view AnyMatchUuid = "AIMatch";

} // namespace

// Events pass the match check but not the step check. The step of the last one kept becomes the
// mark to beat: after steps 3 and 7, the next added event needs at least 8.
GameTurnBuilder::GameTurnBuilder(const GameTurn& existingTurn) : _isTurnOpen(existingTurn.IsTurnOpen())
{
    for (const GameEvent& gameEvent : existingTurn.GameEvents()) {
        if (!AcceptsMatch(gameEvent.MatchUuid()))
            continue;
        _gameEvents.push_back(gameEvent);
        _currentStep = gameEvent.GameData().Step;
    }
}

bool GameTurnBuilder::AcceptsMatch(const std::string& matchUuid) const
{
    // The first event settles which match the turn belongs to.
    if (_gameEvents.empty())
        return true;
    const std::string& lastUuid = _gameEvents.back().MatchUuid();
    // Only the last event is compared. After an "AIMatch" event any uuid may follow, but from then
    // on that new uuid is the one to match.
    if (lastUuid == matchUuid || lastUuid == AnyMatchUuid)
        return true;
    Remote::Log(
        *this, "AppendGameEvent", "non-matching match uuid added to GameTurn " + matchUuid + " " + lastUuid);
    return false;
}

void GameTurnBuilder::AddGameEvent(
    const std::string& matchUuid, const std::string& eventKey, const Option<GameData>& gameDataOpt)
{
    gameDataOpt.Switch([&] { Remote::Log(*this, "AddGameEvent", "gameData is Nothing"); },
        [&](const GameData& gameData) {
            // An equal step is refused too, so the same event cannot be added twice. A new builder
            // starts at 0, so its first event needs step 1 or more.
            if (gameData.Step <= _currentStep) {
                Remote::Log(*this, "Step Error", fmt::format("{0} <= {1}", gameData.Step, _currentStep));
                return;
            }
            if (!AcceptsMatch(matchUuid))
                return;
            _gameEvents.emplace_back(eventKey, gameData, matchUuid);
            _currentStep = gameData.Step;
        });
}

Option<GameTurnRef> GameTurnBuilder::Build() const
{
    if (_gameEvents.empty())
        return {};
    return GameTurnRef(std::make_shared<const GameTurn>(_isTurnOpen, _gameEvents));
}

} // namespace Kavelo
