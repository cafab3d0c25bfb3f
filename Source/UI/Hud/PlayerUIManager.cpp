/*
 * Lays out both players for a match and runs the scoring banner. ShowScoringAnimation saves the
 * scoring data, reserves the scorer's tally and triggers the banner; the clip's two events then
 * come back to the Finished methods, the second of which starts the tally's count. LayoutForGame
 * may set the scores in between, and the reservation keeps the new total from showing early.
 * CancelScoringAnimation ends the reservation and triggers the animator's cancel.
 */
#include "UI/Hud/PlayerUIManager.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Node.h"
#include "Messaging/LocalUser.h"
#include "Models/MatchExtensions.h"
#include "Models/Player.h"
#include "Runtime/MainLoop.h"
#include "Services/Avatars/IAvatarService.h"
#include "UI/Hud/OnlineStatusView.h"
#include "UI/Hud/PlayerUI.h"

#include <exception>
#include <fmt/format.h>

namespace Kavelo {

PlayerUIManager::PlayerUIManager(Parts parts)
    : _animator(parts.Animator), _player(parts.Player), _opponent(parts.Opponent),
      _opponentStatus(parts.OpponentStatus), _animatedScoreText(std::move(parts.AnimatedScoreText))
{
}

void PlayerUIManager::OnCreated()
{
    auto animator = _animator.Get();
    if (!animator)
        return;
    // The animator may outlive the display, so its handlers read the display through a reference.
    auto self = WeakRef<PlayerUIManager>(this);
    animator->SetEventHandler(HalfwayEvent, [self] {
        if (self)
            self->FinishedScoringAnimationHalfway();
    });
    animator->SetEventHandler(FinishedEvent, [self] {
        if (self)
            self->FinishedScoringAnimation();
    });
}

void PlayerUIManager::SetDependencies(LocalUser& localUser, IAvatarService& avatarService)
{
    _localUser = &localUser;
    _avatarService = &avatarService;
    OnDependenciesSet();
}

void PlayerUIManager::Show()
{
    if (auto animator = _animator.Get())
        animator->SetBool(ShowKey, true);
}

void PlayerUIManager::Hide()
{
    if (auto animator = _animator.Get())
        animator->SetBool(ShowKey, false);
}

void PlayerUIManager::LayoutForMatch(const MatchRef& matchRef)
{
    if (!matchRef)
        return;
    const Match& match = *matchRef;
    if (_localUser)
        _player.SetName(_localUser->Username());
    // An empty opponent name leaves the name already shown in place.
    if (std::string opponent = MatchExtensions::GetOpponentName(match); !opponent.empty())
        _opponent.SetName(opponent);

    OnlineStatus status = OnlineStatus::Offline;
    // A match that is not multiplayer, or has no opponent yet, keeps the Offline set above. Any
    // status other than Offline is passed on as Online, so an opponent in a match is not told
    // apart here.
    MatchExtensions::IfMultiplayer(
        match,
        [&](const MultiplayerMatch& multiplayer) {
            multiplayer.OpponentPlayer().IfSomething([&](const PlayerRef& opponent) {
                if (opponent &&
                    OnlineStatusExtensions::GetOnlineStatus(*opponent, &match) != OnlineStatus::Offline)
                    status = OnlineStatus::Online;
            });
        },
        [] {});
    _opponentStatus.SetStatus(status);

    if (!_avatarService)
        return;
    // Both pictures arrive when they arrive; a later layout replaces them.
    _tasks.Start(FetchAvatar(this, _avatarService->FetchPlayerSprite(), false));
    _tasks.Start(FetchAvatar(this, _avatarService->FetchOpponentSprite(MatchOption(matchRef)), true));
}

// Static, with the manager as a bare pointer, so the task must not resume once the manager is
// gone; LayoutForMatch starts it in the manager's own _tasks.
Task<> PlayerUIManager::FetchAvatar(PlayerUIManager* manager, Task<SpriteRef> fetch, bool opponent)
{
    SpriteRef sprite;
    try {
        // A fetch that yields a null sprite also keeps the picture shown, since SetAvatarSprite
        // ignores null.
        sprite = co_await fetch;
    } catch (const std::exception&) {
        // The fetch falls back to a placeholder itself; one that fails anyway keeps the picture shown.
        co_return;
    }
    (opponent ? manager->_opponent : manager->_player).SetAvatarSprite(sprite);
}

void PlayerUIManager::ClearMatch()
{
    _player.SetName("");
    _opponent.SetName("");
    if (_avatarService) {
        SpriteRef placeholder = _avatarService->PlaceholderSprite();
        _player.SetAvatarSprite(placeholder);
        _opponent.SetAvatarSprite(placeholder);
    }
    _opponentStatus.SetStatus(OnlineStatus::Offline);
}

void PlayerUIManager::LayoutForGame(const PlayerUIData& data)
{
    if (auto animator = _animator.Get()) {
        animator->SetBool(PauseKey, false);
        animator->SetBool(PlayerKey, data.isGoodGuysTurn);
    }
    // Goes through TallyAnimator::Set, which drops the value while a recent reservation holds.
    SetScore(data);
}

void PlayerUIManager::SetScore(const PlayerUIData& data)
{
    _player.SetScore(data.goodGuyScore);
    _opponent.SetScore(data.badGuyScore);
}

void PlayerUIManager::ShowScoringAnimation(PlayerScoringUIData data)
{
    // Both values are read before data is moved from on the way into _savedScoringData.
    const int score = data.score;
    const bool goodGuy = data.didGoodGuyScore;
    _savedScoringData = std::move(data);
    // A score of zero reserves nothing and uses the same trigger whoever played.
    if (score <= 0) {
        StartBanner("No Score", ScoreZeroKey);
        return;
    }
    (goodGuy ? _player : _opponent).ReservePlayScore();
    // The tally is reserved before the banner starts. A score of 15 reads "+15".
    StartBanner(fmt::format("+{0}", score), goodGuy ? ScorePlayerKey : ScoreOpponentKey);
}

void PlayerUIManager::StartBanner(const std::string& text, const char* trigger)
{
    _animatedScoreText.SetText(text);
    if (auto animator = _animator.Get()) {
        // A cancel trigger still pending from an earlier CancelScoringAnimation could cut the new
        // banner short.
        animator->ResetTrigger(CancelKey);
        animator->SetTrigger(trigger);
    }
}

void PlayerUIManager::FinishedScoringAnimationHalfway()
{
    if (_savedScoringData && _savedScoringData->scoringAnimationCompletedHalfWay)
        _savedScoringData->scoringAnimationCompletedHalfWay();
}

void PlayerUIManager::FinishedScoringAnimation()
{
    if (!_savedScoringData)
        return;
    PlayerUI& scorer = _savedScoringData->didGoodGuyScore ? _player : _opponent;
    // Copied out, because another ShowScoringAnimation can overwrite _savedScoringData while the
    // tally is still counting.
    auto completed = _savedScoringData->scoringAnimationCompleted;
    // PlayScore takes the new total, not the points just scored, and its Play ends the reservation
    // made when the banner started.
    scorer.PlayScore(_savedScoringData->totalScore, [completed] {
        if (completed)
            completed();
    });
}

void PlayerUIManager::CancelScoringAnimation()
{
    // Both sides are released without checking who scored; releasing a tally that is not reserved
    // changes nothing. The release only lifts the hold and writes no score.
    _player.ReleaseReservePlayScore();
    _opponent.ReleaseReservePlayScore();
    if (auto animator = _animator.Get())
        animator->SetTrigger(CancelKey);
}

void PlayerUIManager::ShowResultStamp(bool playerWon)
{
    if (auto animator = _animator.Get()) {
        animator->SetBool(GameOverKey, true);
        animator->SetBool(VictoryKey, playerWon);
    }
}

void PlayerUIManager::HideResultStamp()
{
    // The victory flag keeps its last value until the next ShowResultStamp sets it.
    if (auto animator = _animator.Get())
        animator->SetBool(GameOverKey, false);
}

} // namespace Kavelo
