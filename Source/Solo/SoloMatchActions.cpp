/*
 * Passes the game's buttons through a throttled subject to SoloGameManager, so a burst of taps
 * starts or leaves a game once.
 */
#include "Solo/SoloMatchActions.h"

#include "Solo/SoloGameManager.h"
#include "Tools/Diagnostics/InstanceTracker.h"

namespace Kavelo {

SoloMatchActions::SoloMatchActions(SoloGameManager& soloGameManager) : _soloGameManager(soloGameManager)
{
    // The throttle comes before the switch, so an ignored action still uses up the window: an exit
    // half a second after a chat action is dropped.
    _disposables +=
        _actions.AsObservable().ThrottleFirst(ActionWindow).Subscribe([this](const MatchAction& action) {
            OnAction(action);
        });
    InstanceTracker::Register(*this);
}

SoloMatchActions::~SoloMatchActions()
{
    Dispose();
}

void SoloMatchActions::Dispose()
{
    // The destructor calls this too, so a second run has to change nothing.
    if (std::exchange(_disposed, true))
        return;
    _disposables.Dispose();
    InstanceTracker::Deregister(*this);
}

void SoloMatchActions::DoAction(MatchAction action)
{
    if (!_disposed)
        _actions.OnNext(action);
}

void SoloMatchActions::OnAction(MatchAction action)
{
    switch (action) {
    case MatchAction::RematchAI:
        _soloGameManager.StartGame();
        break;
    case MatchAction::ExitGame:
        _soloGameManager.ExitGame();
        break;
    default:
        // Sharing, chat, muting and the multiplayer actions need a host.
        break;
    }
}

} // namespace Kavelo
