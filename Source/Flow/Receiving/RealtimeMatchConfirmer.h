#pragma once

#include "Match/Blocs/MatchBloc.h"
#include "Runtime/Subscription.h"
#include "Runtime/Task.h"

namespace Kavelo {

class IAppStateLogger;
class IMatchRepository;

/// Tells the server that a blitz match waiting for its opponent is on this device's table, so that the
/// server can start the match once both players have it. Every waiting state counts: each accepted
/// update that keeps the match waiting confirms it again.
class RealtimeMatchConfirmer {
public:
    RealtimeMatchConfirmer(
        IAppStateLogger& appStateLogger, IMatchRepository& matchRepository, MatchBloc& matchBloc);
    ~RealtimeMatchConfirmer();
    RealtimeMatchConfirmer(const RealtimeMatchConfirmer&) = delete;
    RealtimeMatchConfirmer& operator=(const RealtimeMatchConfirmer&) = delete;

    void Start();
    void Dispose();

private:
    void OnLoadingMatch(const MatchBloc::LoadingMatch& state);

    IAppStateLogger& _appStateLogger;
    IMatchRepository& _matchRepository;
    MatchBloc& _matchBloc;
    Disposables _disposables;
    TaskScope _tasks;
};

} // namespace Kavelo
