#pragma once

#include "Game/GameData.h"
#include "Game/Serialization/GameTurn.h"
#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/PublishStatusBloc.h"
#include "Runtime/Subscription.h"
#include "Tools/Diagnostics/Remote.h"
#include "Tools/NotificationCenter/NotificationCenter.h"

#include <string>

namespace Kavelo {

class CurrentMatch;
class Game;
class IGameReloader;
class InterstitialTracker;

/// Keeps one match's rules engine and its turn record in step. The local game's rule events are
/// recorded into the turn as they happen; the server's turns are copied into the engine and the
/// opponent's moves replayed as notifications, so that the animations show them.
class GameController {
public:
    /// The recorded kinds, in the order in which the listeners attach.
    static constexpr NotificationType RecordedNotifications[] = {
        NotificationType::NewTurn,
        NotificationType::HandDealt,
        NotificationType::GoodGuyWonRound,
        NotificationType::BadGuyWonRound,
        NotificationType::LockedAndGoodGuyScored,
        NotificationType::LockedAndBadGuyScored,
        NotificationType::GameOver,
        NotificationType::GoodGuyDrewFromBoneyard,
        NotificationType::GoodGuyDrewFromBoneyardDontFlip,
        NotificationType::GoodGuyPlayedBone,
        NotificationType::BadGuyPlayedBone,
        NotificationType::GoodGuyPassed,
        NotificationType::BadGuyPassed,
        NotificationType::PlayAgain,
        NotificationType::GoodGuyScored,
        NotificationType::BadGuyScored,
    };

    /// An empty uuid is refused (ArgumentNullException naming "matchUuid"); the trail may be absent.
    GameController(Game& game, GameTurnBloc& gameTurnBloc, CurrentMatch& currentMatch,
        InterstitialTracker& interstitialTracker, PublishStatusBloc& publishStatusBloc,
        IGameReloader& gameReloader, IAppStateLogger* appStateLogger, std::string matchUuid);
    ~GameController();
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    /// Once the avatars are in: listen, show the heads-up display, and take up the turn record.
    void StartGame();
    /// The table empties and the heads-up display goes.
    void ClearGame();
    void Dispose();

    bool IsObserving() const { return _observing; }
    const std::string& MatchUuid() const { return _matchUuid; }

private:
    void AttachListeners();
    void DetachListeners();
    void OnNotification(const Notification& note);
    void Record(NotificationType type, const GameData& gameData);
    void ShowBlitzIntroIfStarting();
    void HandleTurnState(const GameTurnBloc::MatchState& matchState);
    void UpdateGameData(const GameData& gameData);
    void ReplayTurnAfterStep(const GameTurnRef& gameTurn, int step);
    void OnPublishStatus(const PublishStatusBloc::StatePtr& state);
    void Trail(std::string_view line) const;

    Game& _game;
    GameTurnBloc& _gameTurnBloc;
    CurrentMatch& _currentMatch;
    InterstitialTracker& _interstitialTracker;
    PublishStatusBloc& _publishStatusBloc;
    IGameReloader& _gameReloader;
    IAppStateLogger* _appStateLogger;
    std::string _matchUuid;
    bool _observing = false;
    bool _firstTurnShown = false;
    bool _publishing = false;
    bool _disposed = false;
    Subscription _queueCompleted;
    Disposables _disposables;
};

} // namespace Kavelo
