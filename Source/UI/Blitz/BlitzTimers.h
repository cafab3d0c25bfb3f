#pragma once

#include "Runtime/Clock.h"
#include "Runtime/Subscription.h"
#include "Services/Blitz/TurnTimerBloc.h"
#include "UI/Views/DIComponent.h"

namespace Kavelo {

class BlitzTimerBar;
class ServerTime;
struct Notification;

/// The two blitz clocks at the table. The bar of the player whose turn it is fills up as the turn runs
/// out, flashes in its last ten seconds and, on the local player's turn, ticks once a second. The clocks
/// stand aside while the blitz intro plays, and come back when it is over, is cut short or the game is
/// cleared.
class BlitzTimers : public DIComponent {
public:
    struct Parts {
        BlitzTimerBar& PlayerTimerBar;
        BlitzTimerBar& OpponentTimerBar;
    };

    explicit BlitzTimers(Parts parts);

    void SetDependencies(TurnTimerBloc& turnTimerBloc, ServerTime& serverTime);

    void OnTurnTimerStateChanges(const TurnTimerBloc::StatePtr& state);
    /// Takes a new turn: the shown deadline lies a grace period before the server's, and the bar fills
    /// over a slightly shorter time than the turn, so that it is full just as the shown deadline comes.
    void UpdateTimer(bool isPlayersTurn, bool hasStaleExpireTime, UtcTime expireTime, Seconds turnDuration);

    void HideForIntro(const Notification& notification);
    void UnHideForIntro(const Notification& notification);
    void SetHiddenForIntro(bool hidden);
    /// Also lets the next countdown tick come at once.
    void SetActive(bool active);
    void SetExpired() { _isTimerExpired = true; }
    void ResetGracePeriodCountdown() { _countdownTimerNext = Seconds(0); }

    /// The local player's bar on their turn, the opponent's otherwise.
    BlitzTimerBar* ActiveTimerBar(bool isPlayersTurn) const;
    BlitzTimerBar* InactiveTimerBar(bool isPlayersTurn) const;

    bool IsTimerVisible() const { return _isTimerVisible; }
    bool IsTimerExpired() const { return _isTimerExpired; }
    bool IsActive() const { return _isActive; }
    bool IsHiddenForIntro() const { return _isHiddenForIntro; }
    bool IsPlayersTurn() const { return _isPlayersTurn; }
    bool HasStaleExpireTime() const { return _hasStaleExpireTime; }
    /// The deadline that the bars run to, on the server's clock.
    UtcTime ExpireTime() const { return _expireTime; }
    /// How long the bar takes to fill.
    Seconds TurnDuration() const { return _turnDuration; }

protected:
    void Init() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SyncVisibility();
    void Show();
    void Hide();
    void AddListeners();
    void RemoveListeners();

    WeakRef<BlitzTimerBar> _playerTimerBar;
    WeakRef<BlitzTimerBar> _opponentTimerBar;
    TurnTimerBloc* _turnTimerBloc = nullptr;
    ServerTime* _serverTime = nullptr;
    bool _isTimerVisible = false;
    bool _isTimerExpired = false;
    bool _isActive = false;
    bool _isHiddenForIntro = false;
    bool _isPlayersTurn = false;
    bool _hasStaleExpireTime = false;
    bool _listening = false;
    UtcTime _expireTime {};
    Seconds _turnDuration;
    /// Game time before which no further countdown tick plays.
    Seconds _countdownTimerNext {0};
    Disposables _disposables;
};

} // namespace Kavelo
