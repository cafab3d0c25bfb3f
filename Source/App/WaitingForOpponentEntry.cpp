/*
 * Forwards starting and disposing to a tracker that it builds and owns, so that users of the
 * header need only the tracker's declaration.
 */
#include "App/WaitingForOpponentEntry.h"

#include "Flow/Trackers/WaitingForOpponentTracker.h"

namespace Kavelo {

WaitingForOpponentEntry::WaitingForOpponentEntry(WaitingForOpponentView& view,
    const ICubit<GameTurnBlocState>& gameTurnBloc, const ICubit<TurnTimerBlocState>& turnTimerBloc,
    const ServerTime& serverTime, const ICubit<MatchBlocState>& matchBloc,
    const ICubit<MatchLoaderBlocState>& matchLoaderBloc)
    : _tracker(std::make_unique<WaitingForOpponentTracker>(
          view, gameTurnBloc, turnTimerBloc, serverTime, matchBloc, matchLoaderBloc))
{
}

// Defaulted here, not in the header, because unique_ptr needs the complete tracker type to delete
// it.
WaitingForOpponentEntry::~WaitingForOpponentEntry() = default;

void WaitingForOpponentEntry::Start()
{
    _tracker->Start();
}

void WaitingForOpponentEntry::Dispose()
{
    _tracker->Dispose();
}

} // namespace Kavelo
