/*
 * Listens for the match bloc's waiting state and answers it with a confirmation request to the
 * repository, for blitz matches whose status is still Loading. Start opens the subscription and
 * Dispose closes it, while the requests themselves live in a task scope of their own.
 */
#include "Flow/Receiving/RealtimeMatchConfirmer.h"

#include "Match/Repositories/IMatchRepository.h"
#include "Models/BlitzMatch.h"
#include "Tools/Diagnostics/InstanceTracker.h"
#include "Tools/Diagnostics/Remote.h"

namespace Kavelo {

RealtimeMatchConfirmer::RealtimeMatchConfirmer(
    IAppStateLogger& appStateLogger, IMatchRepository& matchRepository, MatchBloc& matchBloc)
    : _appStateLogger(appStateLogger), _matchRepository(matchRepository), _matchBloc(matchBloc)
{
    InstanceTracker::Register(*this);
}

RealtimeMatchConfirmer::~RealtimeMatchConfirmer()
{
    Dispose();
    InstanceTracker::Deregister(*this);
}

void RealtimeMatchConfirmer::Start()
{
    _disposables += _matchBloc.When<MatchBloc::LoadingMatch>().Subscribe(
        [this](const std::shared_ptr<const MatchBloc::LoadingMatch>& state) { OnLoadingMatch(*state); });
}

void RealtimeMatchConfirmer::Dispose()
{
    // Stops new confirmations. Requests already started belong to the task scope, which is not
    // cancelled here.
    _disposables.Dispose();
}

void RealtimeMatchConfirmer::OnLoadingMatch(const MatchBloc::LoadingMatch& state)
{
    const auto* blitz = dynamic_cast<const BlitzMatch*>(state.Match.get());
    if (!blitz)
        return;
    // The bloc's state and the match's own status can disagree; such a match is logged remotely
    // and not confirmed.
    if (blitz->Status() != MultiplayerMatchStatus::Loading) {
        Remote::Log(*this, "MatchBloc.LoadingMatch with invalid status", blitz->ToString());
        return;
    }
    _appStateLogger.Log("MatchConfirmer: Confirm Match Loaded");
    // Nobody waits for the server's answer: the match goes on by the copies that follow.
    _tasks.Start(_matchRepository.ConfirmMatchLoaded(blitz->Uuid()));
}

} // namespace Kavelo
