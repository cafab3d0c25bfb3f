#pragma once

#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/IMatchBloc.h"
#include "Match/Blocs/PublishStatusBloc.h"
#include "Runtime/Subscription.h"
#include "Tools/Bloc/ICubit.h"
#include "Tools/NotificationCenter/NotificationCenter.h"

#include <string>

namespace Kavelo {

class GameUIMessager;
class GameUIRepository;
class GameViewRefs;
class InterstitialTracker;

/// Decides what the host shows once the player's turn, a round the player won or a game the player
/// won is both saved on the server and played out on the table: the next-game cell of a casual
/// match, an interstitial when one is due, or the rating prompt after scoring while ahead. Asking
/// in the middle of an animation, or before the server has the move, would cover the table or
/// offer a next game too early; so it keeps a few flags for the match on the table and decides
/// when the last of them arrives.
class TurnCompleteTracker {
public:
    TurnCompleteTracker(InterstitialTracker& interstitialTracker,
        const ICubit<GameTurnBlocState>& gameTurnBloc, GameUIRepository& gameUIRepo,
        GameViewRefs& gameViewRefs, const IMatchBloc& matchBloc, GameUIMessager& gameUIMessager,
        const ICubit<PublishStatusBlocState>& publishStatusBloc);
    ~TurnCompleteTracker();
    TurnCompleteTracker(const TurnCompleteTracker&) = delete;
    TurnCompleteTracker& operator=(const TurnCompleteTracker&) = delete;

    /// With the scope: attach to the table's animations, the emote picker, the rule events, the turn
    /// record, the current match and the publish status.
    void Start();
    void Dispose();

private:
    void OnMatchChanged(const MatchOption& match);
    void OnGoodGuyScored(const Notification& note);
    void OnGoodGuyWonRound(const Notification& note);
    void OnCasualTurn(const GameTurnBloc::StatePtr& state);
    void OnComputerTurn(const GameTurnBloc::StatePtr& state);
    void OnGameOver(const GameTurnBloc::StatePtr& state);
    void OnPublishStatus(const PublishStatusBloc::StatePtr& state);
    void OnQueueStarted();
    void OnQueueCompleted();
    void CompleteTurn();

    void CheckPlacement();
    void PlaceAfterTurn();
    void PlaceAfterWonRound();
    void PlaceAfterWonGame();
    bool InterstitialDue() const;
    bool RateUsDue() const;
    void ReportInterstitialShown();
    void ClearFlags();
    bool IsEmotesPickerShowing() const;
    void WatchEmotesPicker();

    InterstitialTracker& _interstitialTracker;
    const ICubit<GameTurnBlocState>& _gameTurnBloc;
    GameUIRepository& _gameUIRepo;
    GameViewRefs& _gameViewRefs;
    const IMatchBloc& _matchBloc;
    GameUIMessager& _gameUIMessager;
    const ICubit<PublishStatusBlocState>& _publishStatusBloc;
    /// The match the flags belong to.
    Option<std::string> _currentMatchUuid;
    bool _hasStartedTurn = false;
    bool _hasCompletedTurn = false;
    bool _hasWonGame = false;
    bool _hasWonRound = false;
    bool _hasScoredWhileAhead = false;
    bool _hasPublishedTurn = false;
    bool _hasCompletedAnimation = false;
    bool _listening = false;
    bool _disposed = false;
    Disposables _disposables;
};

} // namespace Kavelo
