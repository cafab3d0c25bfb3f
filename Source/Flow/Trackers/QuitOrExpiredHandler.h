#pragma once

#include "Match/Blocs/MatchBloc.h"
#include "Runtime/Subscription.h"
#include "Tools/Bloc/ICubit.h"

namespace Kavelo {

class GameUIRepository;
class MultiplayerMatch;

/// Notices, once per match, that a match against another person ended because a player resigned or
/// ran out of time: the heads-up display comes back and the game flow hears of the end. A blitz
/// match that the local player let run out is also reported to the host.
class QuitOrExpiredHandler {
public:
    QuitOrExpiredHandler(const ICubit<MatchBlocState>& matchBloc, GameUIRepository& gameUIRepository);
    ~QuitOrExpiredHandler();
    QuitOrExpiredHandler(const QuitOrExpiredHandler&) = delete;
    QuitOrExpiredHandler& operator=(const QuitOrExpiredHandler&) = delete;

    void Start();
    void Dispose();

private:
    void OnMatchState(const MatchBloc::StatePtr& state);
    void OnQuitOrExpired(const MultiplayerMatch& match);

    const ICubit<MatchBlocState>& _matchBloc;
    GameUIRepository& _gameUIRepository;
    /// Set by the first quit or expiry; cleared only when the table has no match.
    bool _hasTriggered = false;
    bool _disposed = false;
    Disposables _disposables;
};

} // namespace Kavelo
