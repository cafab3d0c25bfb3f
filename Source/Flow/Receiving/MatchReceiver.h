#pragma once

#include "Match/Blocs/MatchBloc.h"
#include "Models/MatchEnums.h"
#include "Runtime/Clock.h"
#include "Runtime/Subscription.h"
#include "Runtime/Task.h"
#include "Services/Blitz/TurnTimerBloc.h"

#include <string>

namespace Kavelo {

class GameFocusListener;
class IAppStateLogger;
class IMatchRepository;
class LifecycleListener;
class LocalUser;
class MatchUpdater;
struct TopicMessageMultiplayerMatch;

/// Brings the opponent's moves in: the copies that the host pushes, a poll while the opponent is to
/// move (or a blitz match still waits for one), and a refetch when the player comes back to the game.
/// Every copy goes through the match updater, whose holders decide whether it is news.
class MatchReceiver {
public:
    MatchReceiver(IMatchRepository& matchRepository, MatchBloc& matchBloc, TurnTimerBloc& turnTimerBloc,
        MatchUpdater& matchUpdater, LocalUser& localUser, LifecycleListener& lifecycleListener,
        GameFocusListener& gameFocusListener, IAppStateLogger& appStateLogger);
    ~MatchReceiver();
    MatchReceiver(const MatchReceiver&) = delete;
    MatchReceiver& operator=(const MatchReceiver&) = delete;

    void Start();
    /// Stops polling and listening; nothing fetched after this reaches the match.
    void Dispose();

    bool IsPolling() const { return _isPolling; }

private:
    void OnIncomingMatchData(const TopicMessageMultiplayerMatch& tmMatch);
    void OnMatchBlocStateChanges(const MatchBloc::StatePtr& state);
    void OnTurnTimerBlocStateChanges(const TurnTimerBloc::StatePtr& state);
    void UpdateMatch(const TopicMessageMultiplayerMatch& tmMatch);
    void StartPolling(MatchType matchType, bool fast);
    void Poll();
    void RefetchCurrentMatch();
    /// The uuid of the held match when it is a match against another person; "" otherwise.
    std::string HeldMultiplayerUuid() const;

    static Task<> PollingLoop(MatchReceiver* self, Seconds interval, int pollingIndex, bool fast);
    static Task<> PollOnce(MatchReceiver* self, std::string matchUuid);
    static Task<> FetchMatch(MatchReceiver* self, std::string matchUuid);
    static Task<> Refetch(MatchReceiver* self);

    IMatchRepository& _matchRepository;
    MatchBloc& _matchBloc;
    TurnTimerBloc& _turnTimerBloc;
    MatchUpdater& _matchUpdater;
    LocalUser& _localUser;
    LifecycleListener& _lifecycleListener;
    GameFocusListener& _gameFocusListener;
    IAppStateLogger& _appStateLogger;
    bool _isPolling = false;
    bool _isFastPolling = false;
    bool _isRefetching = false;
    int _pollingIndex = 0;
    bool _disposed = false;
    Disposables _disposables;
    TaskScope _tasks;
};

} // namespace Kavelo
