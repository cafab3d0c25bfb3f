#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Runtime/Clock.h"
#include "Runtime/Event.h"
#include "Runtime/Subscription.h"
#include "Runtime/Task.h"
#include "Services/Avatars/Sprite.h"
#include "UI/Animations/OverlayViews.h"
#include "UI/Views/DIComponent.h"

#include <functional>
#include <string>

namespace Kavelo {

class Animator;
class Button;
class CurrentMatch;
class GameOverModalActions;
class GameTurnBloc;
class IAppStateLogger;
class IAvatarService;
class IMatchActions;
class Image;
class Label;
class PlayerUIManager;

/// The modal at the end of a match: who won and by how much, both players with their final scores,
/// the victory or loss clip with its fanfare, and the actions of the match kind. It opens from the
/// queue, so it never shows before the last moves have been animated, and it cross-checks the final
/// scores of the match record against the last game state.
class GameOverModal : public DIComponent, public IGameOverDisplay {
public:
    static constexpr const char* PlayerWonStatusText = "You won by {0}";
    static constexpr const char* PlayerLostStatusText = "You lost by {0}";
    static constexpr const char* PlayerResignedStatusText = "You resigned the game";
    static constexpr const char* PlayerExpiredStatusText = "You let the game expire";
    static constexpr const char* OpponentResignedStatusText = "Your opponent resigned the game";
    static constexpr const char* OpponentExpiredStatusText = "Your opponent let the game expire";
    static constexpr const char* ShowKey = "Show";
    static constexpr const char* IsVictoryKey = "Victory";
    /// The share button's picture; the other platform's picture is never shown.
    static constexpr const char* ShareSprite = "UiShare";

    /// The names of the show clip's events, each calling the hook of that name.
    static constexpr const char* FinishedShowingEvent = "FinishedShowingAnimation";
    static constexpr const char* ShowActionButtonsEvent = "ShowActionButtons";
    static constexpr const char* HideActionButtonsEvent = "HideActionButtons";
    static constexpr const char* ShowNavBarResultStampEvent = "ShowNavBarResultStamp";
    static constexpr const char* PlaySlowMoSoundEvent = "PlaySlowMoSound";
    static constexpr const char* PlayThudSoundEvent = "PlayThudSound";
    static constexpr const char* PlayShimmerSoundEvent = "PlayShimmerSound";

    /// The modal's parts as the scene built them.
    struct Parts {
        Kavelo::Animator& Animator;
        Label& StatusText;
        Button& ShareButton;
        Image& ShareImage;
        Image& PlayerAvatar;
        Label& PlayerNameLabel;
        Label& PlayerScoreLabel;
        Image& OpponentAvatar;
        Label& OpponentNameLabel;
        Label& OpponentScoreLabel;
    };

    /// Raised each time the modal starts showing.
    static inline Event<> WillShow;

    explicit GameOverModal(Parts parts);

    /// The trail may be absent.
    void SetDependencies(CurrentMatch& currentMatch, IMatchActions& matchActions, GameTurnBloc& gameTurnBloc,
        IAvatarService& avatarService, IAppStateLogger* asl);
    /// The edition's action buttons, which the show clip brings in.
    void SetGameOverActions(GameOverModalActions& actions);
    /// The heads-up display, whose result stamp goes when the modal closes.
    void SetPlayerUIManager(PlayerUIManager* playerUIManager);
    /// Whether the edition can share at all; without a host there is nobody to share with.
    void SetShareShown(bool shown);

    void Show(std::function<void()> completion) override;
    void Hide() override;
    bool IsShowing() const { return _isShowing; }

    // ---- Hooks of the show clip ----
    void FinishedShowingAnimation();
    void ShowActionButtons();
    void HideActionButtons();
    void ShowNavBarResultStamp() { }
    void PlaySlowMoSound();
    void PlayThudSound();
    void PlayShimmerSound();

    void HandleShare();
    void HandleClose();

    /// The status line of the current match: who won and by how much, or who let it go.
    std::string StatusText() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CheckScores() const;
    void ShowPlayers();
    void TakeAvatars();
    bool AcceptTap();
    void Trail(std::string_view line) const;
    static Task<> ShowSprite(Task<SpriteRef> fetch, WeakRef<Image> image);
    static Task<> ClearTapBlockLater(GameOverModal* modal);

    WeakRef<GameOverModalActions> _gameOverActions;
    WeakRef<Kavelo::Animator> _animator;
    WeakRef<Label> _statusText;
    WeakRef<Button> _shareButton;
    WeakRef<Image> _shareImage;
    WeakRef<PlayerUIManager> _playerUIManager;
    WeakRef<Image> _playerAvatar;
    WeakRef<Label> _playerNameLabel;
    WeakRef<Label> _playerScoreLabel;
    WeakRef<Image> _opponentAvatar;
    WeakRef<Label> _opponentNameLabel;
    WeakRef<Label> _opponentScoreLabel;
    CurrentMatch* _currentMatch = nullptr;
    IMatchActions* _matchActions = nullptr;
    GameTurnBloc* _gameTurnBloc = nullptr;
    IAvatarService* _avatarService = nullptr;
    IAppStateLogger* _asl = nullptr;
    std::function<void()> _showCompletion;
    int _playerScore = 0;
    int _opponentScore = 0;
    bool _isBlockingButtonTaps = false;
    bool _isShowing = false;
    bool _shareShown = true;
    Subscription _shareClicks;
    /// The avatars on their way; a picture that arrives after the modal closed is not shown.
    TaskScope _avatarTasks;
    TaskScope _tasks;
};

} // namespace Kavelo
