#include "Match/Publishing/GameTurnPublisher.h"

#include "Tools/Diagnostics/InstanceTracker.h"

#include <chrono>

namespace Kavelo {

namespace {
constexpr Seconds QuietPeriod = std::chrono::milliseconds(100);
}

GameTurnPublisher::GameTurnPublisher(GameTurnBloc& gameTurnBloc, MatchPublisher& matchPublisher)
    : _gameTurnBloc(gameTurnBloc), _matchPublisher(matchPublisher)
{
    InstanceTracker::Register(*this);
}

GameTurnPublisher::~GameTurnPublisher()
{
    Dispose();
}

void GameTurnPublisher::Start()
{
    _subscription = _gameTurnBloc.OnStateChanges()
                        .Throttle(QuietPeriod)
                        .Subscribe([this](const GameTurnBloc::StatePtr& state) { Publish(state); });
}

void GameTurnPublisher::Dispose()
{
    if (std::exchange(_disposed, true))
        return;
    _subscription.Dispose();
    InstanceTracker::Deregister(*this);
}

void GameTurnPublisher::Publish(const GameTurnBloc::StatePtr& state)
{
    const auto* turnState = dynamic_cast<const GameTurnBloc::TurnState*>(state.get());
    if (!turnState)
        return;
    if (dynamic_cast<const GameTurnBloc::OpenTurn*>(turnState))
        _matchPublisher.PublishPartialTurn(turnState->GameTurn);
    else if (dynamic_cast<const GameTurnBloc::ClosedTurn*>(turnState))
        _matchPublisher.PublishTurn(turnState->GameTurn);
    else if (dynamic_cast<const GameTurnBloc::GameOver*>(turnState))
        _matchPublisher.PublishCompletedMatch(turnState->GameTurn);
    else
        throw InvalidOperationException("invalid turnState");
}

} // namespace Kavelo
