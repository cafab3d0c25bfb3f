/*
 * Joins two player views, an online dot and a banner text under one animator, and is driven as an
 * IScoreDisplay. Parameters go out to the animator and the banner clip's events come back in, so
 * the key and event names here must match those in the animator's own setup.
 */
#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Models/Match.h"
#include "Runtime/Task.h"
#include "Services/Avatars/Sprite.h"
#include "UI/Animations/OverlayViews.h"
#include "UI/Helpers/MultipleText.h"
#include "UI/Views/DIComponent.h"

#include <optional>
#include <string>

namespace Kavelo {

class Animator;
class IAvatarService;
class LocalUser;
class OnlineStatusView;
class PlayerUI;

/// The players' part of the heads-up display: both names, pictures and running scores, the
/// opponent's online dot, and the banner that shows what was just scored before the scorer's tally
/// counts it up.
class PlayerUIManager : public DIComponent, public IScoreDisplay {
public:
    // The animator's parameters.
    static constexpr const char* ShowKey = "Show";
    static constexpr const char* PauseKey = "Pause";
    static constexpr const char* PlayerKey = "Player";
    // These three are triggers that start the banner: one for each scorer and one for a score of
    // zero or less.
    static constexpr const char* ScorePlayerKey = "ScorePlayer";
    static constexpr const char* ScoreOpponentKey = "ScoreOpponent";
    static constexpr const char* ScoreZeroKey = "ScoreZero";
    static constexpr const char* CancelKey = "Cancel";
    static constexpr const char* GameOverKey = "GameOver";
    static constexpr const char* VictoryKey = "Victory";
    // The banner clip's events.
    static constexpr const char* HalfwayEvent = "FinishedScoringAnimationHalfway";
    static constexpr const char* FinishedEvent = "FinishedScoringAnimation";

    // The player views and the status view are kept as plain references, so they must outlive the
    // manager; only the animator is held weakly.
    struct Parts {
        Kavelo::Animator& Animator;
        PlayerUI& Player;
        PlayerUI& Opponent;
        OnlineStatusView& OpponentStatus;
        /// The banner's text, in every label that shows it.
        MultipleText AnimatedScoreText;
    };

    explicit PlayerUIManager(Parts parts);

    void SetDependencies(LocalUser& localUser, IAvatarService& avatarService);

    void Show();
    void Hide();
    void LayoutForMatch(const MatchRef& match);
    void ClearMatch();
    void LayoutForGame(const PlayerUIData& data) override;
    // Sets both totals without a count; a reserved tally may hold its own back.
    void SetScore(const PlayerUIData& data);
    void ShowScoringAnimation(PlayerScoringUIData data) override;
    // This and FinishedScoringAnimation are called by the banner clip's events and do nothing
    // before the first ShowScoringAnimation.
    void FinishedScoringAnimationHalfway();
    void FinishedScoringAnimation();
    void CancelScoringAnimation() override;
    void ShowResultStamp(bool playerWon);
    void HideResultStamp();

    PlayerUI& Player() const { return _player; }
    PlayerUI& Opponent() const { return _opponent; }

protected:
    void OnCreated() override;

private:
    void StartBanner(const std::string& text, const char* trigger);
    static Task<> FetchAvatar(PlayerUIManager* manager, Task<SpriteRef> fetch, bool opponent);

    WeakRef<Kavelo::Animator> _animator;
    PlayerUI& _player;
    PlayerUI& _opponent;
    OnlineStatusView& _opponentStatus;
    MultipleText _animatedScoreText;
    // The clip's events carry no data, so what they need waits here until the next score replaces
    // it.
    std::optional<PlayerScoringUIData> _savedScoringData;
    LocalUser* _localUser = nullptr;
    IAvatarService* _avatarService = nullptr;
    // Runs the avatar fetches, which point back at this manager. As the last member it is
    // destroyed before the others.
    TaskScope _tasks;
};

} // namespace Kavelo
