#pragma once

#include "Runtime/Subscription.h"
#include "Runtime/Task.h"

namespace Kavelo {

class CurrentMatch;
class IMatchRepository;

/// Tells the server that the player has seen the end of a match against another person: when the
/// game-over modal starts showing. Until then the server keeps offering the ended match.
class MatchEndAcknowledger {
public:
    MatchEndAcknowledger(IMatchRepository& matchRepo, CurrentMatch& currentMatch);
    ~MatchEndAcknowledger();
    MatchEndAcknowledger(const MatchEndAcknowledger&) = delete;
    MatchEndAcknowledger& operator=(const MatchEndAcknowledger&) = delete;

    void Start();
    void Dispose();

private:
    void OnGameOverModalWillShow();

    IMatchRepository& _matchRepo;
    CurrentMatch& _currentMatch;
    Subscription _willShow;
    bool _disposed = false;
    TaskScope _tasks;
};

} // namespace Kavelo
