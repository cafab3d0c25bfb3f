/*
 * Listens to the turn bloc along two paths that both end in Publish: a throttled one for settled
 * states and, in BeforeItIsShown mode, an unthrottled one that catches a fresh deal. Publish picks
 * the match publisher's method by the kind of turn state and remembers the state, which keeps the
 * two paths from handing on the same one twice. Listening begins with Start, and Dispose ends both
 * paths.
 */
#include "Match/Publishing/GameTurnPublisher.h"

#include "Runtime/MainLoop.h"
#include "Tools/Diagnostics/InstanceTracker.h"

#include <chrono>

namespace Kavelo {

namespace {
constexpr Seconds QuietPeriod = std::chrono::milliseconds(100);
}

GameTurnPublisher::GameTurnPublisher(
    GameTurnBloc& gameTurnBloc, MatchPublisher& matchPublisher, NewGame newGame)
    : _gameTurnBloc(gameTurnBloc), _matchPublisher(matchPublisher), _newGame(newGame)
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
    if (_newGame == NewGame::BeforeItIsShown)
        _dealWatch = _gameTurnBloc.OnStateChanges().Subscribe(
            [this](const GameTurnBloc::StatePtr& state) { WatchForDeal(state); });
}

void GameTurnPublisher::Dispose()
{
    // The destructor also comes through here, so after an explicit Dispose the second call must
    // not deregister again.
    if (std::exchange(_disposed, true))
        return;
    _endOfFrame.Dispose();
    _dealWatch.Dispose();
    _subscription.Dispose();
    InstanceTracker::Deregister(*this);
}

void GameTurnPublisher::WatchForDeal(const GameTurnBloc::StatePtr& state)
{
    // The flag is read before it is overwritten: EmptyTurn followed by OpenTurn counts as a deal,
    // a further OpenTurn does not.
    const bool dealt = _awaitingDeal && dynamic_cast<const GameTurnBloc::TurnState*>(state.get());
    _awaitingDeal = dynamic_cast<const GameTurnBloc::EmptyTurn*>(state.get()) != nullptr;
    if (!dealt)
        return;
    // The deal and whatever the computer plays after it are recorded in one go; by the end of the
    // frame the record holds them all.
    _endOfFrame = MainLoop::Current().OnFrame(FramePhase::Layout, [this] {
        _endOfFrame.Dispose();
        Publish(_gameTurnBloc.CurrentState());
    });
}

void GameTurnPublisher::Publish(const GameTurnBloc::StatePtr& state)
{
    const auto* turnState = dynamic_cast<const GameTurnBloc::TurnState*>(state.get());
    // States are compared by pointer, so the very same state object is dropped, but not an equal
    // one.
    if (!turnState || state == _published)
        return;
    _published = state;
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
