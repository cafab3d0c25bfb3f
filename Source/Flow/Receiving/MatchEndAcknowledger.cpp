/*
 * Sends an acknowledgement for the held match whenever the game-over modal announces itself. Start
 * subscribes to the modal's static event, and the handler runs the request as a task without
 * waiting for the answer.
 */
#include "Flow/Receiving/MatchEndAcknowledger.h"

#include "Match/Blocs/CurrentMatch.h"
#include "Match/Repositories/IMatchRepository.h"
#include "Models/MatchExtensions.h"
#include "Tools/Diagnostics/InstanceTracker.h"
#include "Tools/Diagnostics/Remote.h"
#include "UI/Modals/GameOverModal.h"

namespace Kavelo {

MatchEndAcknowledger::MatchEndAcknowledger(IMatchRepository& matchRepo, CurrentMatch& currentMatch)
    : _matchRepo(matchRepo), _currentMatch(currentMatch)
{
    InstanceTracker::Register(*this);
}

MatchEndAcknowledger::~MatchEndAcknowledger()
{
    Dispose();
}

void MatchEndAcknowledger::Start()
{
    _willShow = GameOverModal::WillShow.Subscribe([this] { OnGameOverModalWillShow(); });
}

void MatchEndAcknowledger::Dispose()
{
    // The destructor calls this again after an explicit Dispose; the flag keeps the deregistration
    // to one.
    if (_disposed)
        return;
    _disposed = true;
    _willShow.Dispose();
    InstanceTracker::Deregister(*this);
}

void MatchEndAcknowledger::OnGameOverModalWillShow()
{
    // Runs once for a match against a person and not at all for a computer match or none.
    for (const auto& match : MatchExtensions::WhereMultiplayer(_currentMatch.Match())) {
        _tasks.Start(_matchRepo.AcknowledgeMatchEnd(match->Uuid()));
        // The modal shows the end of a match that the server's last copy still has in play.
        if (!MatchExtensions::IsMatchOver(*match))
            Remote::Log(*this, "AcknowledgeMatchEnd on active match", match->Uuid());
    }
}

} // namespace Kavelo
