/*
 * Presents the result of a match. Show copies both scores from the match record into fields,
 * compares them with the last game state, fills the labels, starts the avatar fetches and sets the
 * animator going. From there the clip's named events bring in the action buttons, play sounds and
 * run the completion given to Show. Hide cancels pending fetches and empties the view.
 * SetDependencies must come before Show, or the completion runs at once and nothing appears. Share
 * and close taps pass through one block that drops quick repeats.
 */
#include "UI/Modals/GameOverModal.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Game/Serialization/GameTurnExtensions.h"
#include "Match/Actions/IMatchActions.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Match/Blocs/GameTurnBloc.h"
#include "Models/MatchExtensions.h"
#include "Services/Audio/AudioHaptics.h"
#include "Services/Avatars/IAvatarService.h"
#include "Tools/Constants/Timing.h"
#include "Tools/Diagnostics/Remote.h"
#include "UI/Helpers/PlatformClientRectConverter.h"
#include "UI/Hud/PlayerUIManager.h"
#include "UI/Modals/GameOverModalActions.h"

#include <fmt/format.h>

namespace Kavelo {

GameOverModal::GameOverModal(Parts parts)
    : _animator(parts.Animator), _statusText(parts.StatusText), _shareButton(parts.ShareButton),
      _shareImage(parts.ShareImage), _playerAvatar(parts.PlayerAvatar),
      _playerNameLabel(parts.PlayerNameLabel), _playerScoreLabel(parts.PlayerScoreLabel),
      _opponentAvatar(parts.OpponentAvatar), _opponentNameLabel(parts.OpponentNameLabel),
      _opponentScoreLabel(parts.OpponentScoreLabel)
{
    // The show clip calls the hooks by name at points of its timeline.
    auto& animator = parts.Animator;
    // Each handler captures a bare this, so the modal must stay at its address for as long as the
    // animator can fire these events.
    animator.SetEventHandler(FinishedShowingEvent, [this] { FinishedShowingAnimation(); });
    animator.SetEventHandler(ShowActionButtonsEvent, [this] { ShowActionButtons(); });
    animator.SetEventHandler(HideActionButtonsEvent, [this] { HideActionButtons(); });
    animator.SetEventHandler(ShowNavBarResultStampEvent, [this] { ShowNavBarResultStamp(); });
    animator.SetEventHandler(PlaySlowMoSoundEvent, [this] { PlaySlowMoSound(); });
    animator.SetEventHandler(PlayThudSoundEvent, [this] { PlayThudSound(); });
    animator.SetEventHandler(PlayShimmerSoundEvent, [this] { PlayShimmerSound(); });
}

void GameOverModal::SetDependencies(CurrentMatch& currentMatch, IMatchActions& matchActions,
    GameTurnBloc& gameTurnBloc, IAvatarService& avatarService, IAppStateLogger* asl)
{
    _currentMatch = &currentMatch;
    _matchActions = &matchActions;
    _gameTurnBloc = &gameTurnBloc;
    _avatarService = &avatarService;
    _asl = asl;
    OnDependenciesSet();
}

void GameOverModal::SetGameOverActions(GameOverModalActions& actions)
{
    _gameOverActions = WeakRef<GameOverModalActions>(actions);
}

void GameOverModal::SetPlayerUIManager(PlayerUIManager* playerUIManager)
{
    _playerUIManager = WeakRef<PlayerUIManager>(playerUIManager);
}

void GameOverModal::SetShareShown(bool shown)
{
    // Remembered as well as applied, because each Show sets the button's visibility again from
    // this field.
    _shareShown = shown;
    if (auto button = _shareButton.Get())
        button->Owner().SetActive(shown);
}

void GameOverModal::Start()
{
    // The subscription is kept in a field so that OnDestroy can end it; the handler uses this.
    if (auto button = _shareButton.Get())
        _shareClicks = button->Clicked.Subscribe([this] { HandleShare(); });
}

void GameOverModal::OnDestroy()
{
    _shareClicks.Dispose();
}

void GameOverModal::Show(std::function<void()> completion)
{
    if (!_currentMatch || !_gameTurnBloc || !_avatarService) {
        // Never injected: there is nothing to show, and the queue must not wait for it.
        if (completion)
            completion();
        return;
    }
    // A second showing and a missing match are both reported, but neither stops the modal from
    // opening.
    if (_isShowing)
        Remote::Log(*this, "Showing GameOver twice", "");
    const MatchOption match = _currentMatch->Match();
    if (match.IsNothing())
        Remote::Log(*this, "Showing GameOver with no game", "");

    _isShowing = true;
    _showCompletion = std::move(completion);
    // The scores must be stored before the calls below: CheckScores, StatusText and ShowPlayers
    // read the fields, not the match's scores.
    _playerScore = MatchExtensions::GetPlayerScore(match);
    _opponentScore = MatchExtensions::GetOpponentScore(match);
    CheckScores();

    const bool playerWon = MatchExtensions::DidPlayerWin(match);
    Trail(fmt::format("GOM: Show {}", playerWon ? "True" : "False"));

    // A block left by a tap in an earlier showing must not swallow the first tap of this one.
    _isBlockingButtonTaps = false;
    if (auto image = _shareImage.Get())
        image->SetAsset(ShareSprite);
    if (auto button = _shareButton.Get())
        button->Owner().SetActive(_shareShown);
    if (auto label = _statusText.Get())
        label->SetText(StatusText());
    ShowPlayers();

    if (auto animator = _animator.Get()) {
        // The outcome is set ahead of the show flag, so the animator is never told to show with
        // the previous match's result still in place.
        animator->SetBool(IsVictoryKey, playerWon);
        animator->SetBool(ShowKey, true);
    }
    AudioHaptics::Play(playerWon ? AudioHapticKey::VictoryFanfare : AudioHapticKey::LossFanfare);
    // Raised last, so listeners find IsShowing true and the texts already filled in.
    WillShow.Raise();
}

// Only reports; the stored scores stay as they are. In the NoMatch state there is no game to
// compare with, so it returns early.
void GameOverModal::CheckScores() const
{
    // The match record and the last game state are written by different roads; when they disagree the
    // record wins on screen, and the disagreement is reported so that the road at fault can be found.
    if (std::dynamic_pointer_cast<const GameTurnBloc::NoMatch>(_gameTurnBloc->CurrentState()))
        return;
    const MatchOption match = _currentMatch->Match();
    const auto latest = GameTurnExtensions::LatestGameData(_gameTurnBloc->CurrentGameTurn());
    // With no game data the score becomes -1, so a record score of 310 is reported as "310 != -1"
    // and not passed over.
    const int gamePlayerScore =
        latest.Select([] { return -1; }, [](const GameData& g) { return g.GoodGuy.Score; });
    const int gameOpponentScore =
        latest.Select([] { return -1; }, [](const GameData& g) { return g.BadGuy.Score; });
    // Wanted for the report's text only; a match that isn't multiplayer is given as Error there.
    const auto status =
        MatchExtensions::WhereMultiplayer(match).Select([] { return MultiplayerMatchStatus::Error; },
            [](const std::shared_ptr<const MultiplayerMatch>& m) { return m->Status(); });
    // Called only on a mismatch, so the text isn't built when the scores agree.
    const auto detail = [&](int matchScore, int gameScore) {
        return fmt::format("{0} != {1} {2} match:{3} step:{4} {5}", matchScore, gameScore, EnumName(status),
            MatchExtensions::GetMatchUuid(match), MatchExtensions::GetStep(match), Remote::LastIncomingRawTM);
    };
    if (gamePlayerScore != _playerScore)
        Remote::Log(*this, "Mismatch player score", detail(_playerScore, gamePlayerScore));
    if (gameOpponentScore != _opponentScore)
        Remote::Log(*this, "Mismatch opponent score", detail(_opponentScore, gameOpponentScore));
}

std::string GameOverModal::StatusText() const
{
    if (!_currentMatch)
        return "";
    const MatchOption match = _currentMatch->Match();
    // Positive when the player leads: 310 to 295 gives 15 and "You won by 15". For 280 to 300 it
    // is -20, which the lost text negates to "You lost by 20".
    const int margin = _playerScore - _opponentScore;
    const auto byScore = [margin](bool won) {
        return won ? fmt::format(fmt::runtime(PlayerWonStatusText), margin)
                   : fmt::format(fmt::runtime(PlayerLostStatusText), -margin);
    };
    // Against the AI the scores decide who won; in multiplayer the local player's status does.
    if (MatchExtensions::IsType(match, MatchType::AI))
        return byScore(_playerScore > _opponentScore);
    return MatchExtensions::WhereMultiplayer(match).Select([] { return std::string(); },
        [&](const std::shared_ptr<const MultiplayerMatch>& m) -> std::string {
            // Taken from the status because scores can't settle a resigned or expired match: a
            // player who trails 150 to 200 can still win when the opponent quits.
            const bool win = PlayerInMatchStatusExt::IsWin(m->LocalPlayer()->Status());
            switch (m->Status()) {
            case MultiplayerMatchStatus::Quit:
                return win ? OpponentResignedStatusText : PlayerResignedStatusText;
            case MultiplayerMatchStatus::TimeExpired:
                return win ? OpponentExpiredStatusText : PlayerExpiredStatusText;
            case MultiplayerMatchStatus::Ended:
                return byScore(win);
            default:
                return "";
            }
        });
}

void GameOverModal::ShowPlayers()
{
    const MatchOption match = _currentMatch->Match();
    // Both fetches run in their own scope, so Hide can cancel them without touching the tap timer.
    // The names and scores below don't wait for the pictures.
    _avatarTasks.Start(ShowSprite(_avatarService->FetchPlayerSprite(), _playerAvatar));
    _avatarTasks.Start(ShowSprite(_avatarService->FetchOpponentSprite(match), _opponentAvatar));
    if (auto label = _playerNameLabel.Get())
        label->SetText(_currentMatch->PlayerName());
    if (auto label = _opponentNameLabel.Get())
        label->SetText(_currentMatch->OpponentName());
    if (auto label = _playerScoreLabel.Get())
        label->SetText(std::to_string(_playerScore));
    if (auto label = _opponentScoreLabel.Get())
        label->SetText(std::to_string(_opponentScore));
}

// Static, with its arguments by value, so it needs nothing of the modal after the wait. The image
// is looked up only once the fetch is done, as it may have gone meanwhile; a null sprite leaves
// the present picture.
Task<> GameOverModal::ShowSprite(Task<SpriteRef> fetch, WeakRef<Image> image)
{
    const SpriteRef sprite = co_await std::move(fetch);
    if (auto target = image.Get(); target && sprite)
        target->SetAsset(sprite->Asset);
}

void GameOverModal::Hide()
{
    // Cancelled first, so that a late fetch can't put an old avatar over the placeholder.
    _avatarTasks.CancelAll();
    const SpriteRef placeholder = _avatarService ? _avatarService->PlaceholderSprite() : nullptr;
    for (const auto& avatar : {_playerAvatar, _opponentAvatar})
        if (auto image = avatar.Get(); image && placeholder)
            image->SetAsset(placeholder->Asset);
    for (const auto& text :
        {_playerNameLabel, _opponentNameLabel, _playerScoreLabel, _opponentScoreLabel, _statusText})
        if (auto label = text.Get())
            label->SetText("");
    _isShowing = false;
    Trail("GOM: Hide");
    if (auto manager = _playerUIManager.Get())
        manager->HideResultStamp();
    // The victory flag keeps its value here; the next Show writes it before raising the show flag
    // again.
    if (auto animator = _animator.Get())
        animator->SetBool(ShowKey, false);
}

void GameOverModal::FinishedShowingAnimation()
{
    Trail("GOM: AnimFinish");
    // Cleared before it runs: the queue may show the modal again from inside it.
    auto completion = std::move(_showCompletion);
    // A moved-from std::function has no guaranteed value, so it is emptied explicitly. A repeated
    // end event then finds no completion to run.
    _showCompletion = nullptr;
    if (completion)
        completion();
}

void GameOverModal::ShowActionButtons()
{
    auto actions = _gameOverActions.Get();
    if (!actions || !_currentMatch)
        return;
    const MatchOption match = _currentMatch->Match();
    // A muted match gets no action buttons at all, whatever its type.
    if (MatchExtensions::GetIsMuted(match))
        return;
    // AI and casual matches share one set of buttons, blitz has its own, and None brings in
    // nothing.
    switch (MatchExtensions::GetMatchType(match)) {
    case MatchType::AI:
    case MatchType::Casual:
        actions->ShowCasualActions();
        break;
    case MatchType::Blitz:
        actions->ShowBlitzActions();
        break;
    case MatchType::None:
        break;
    }
}

void GameOverModal::HideActionButtons()
{
    if (auto actions = _gameOverActions.Get())
        actions->Hide();
}

void GameOverModal::PlaySlowMoSound()
{
    AudioHaptics::Play(AudioHapticKey::SlowMo);
}

void GameOverModal::PlayThudSound()
{
    AudioHaptics::Play(AudioHapticKey::Thud);
}

void GameOverModal::PlayShimmerSound()
{
    AudioHaptics::Play(AudioHapticKey::Shimmer);
}

void GameOverModal::HandleShare()
{
    auto button = _shareButton.Get();
    // AcceptTap comes last because it starts the block: a tap that can't be served for lack of a
    // button or actions must not use it up.
    if (!button || !_matchActions || !AcceptTap())
        return;
    // The button's rectangle is handed over before the action, so that it is already set when
    // ShowShare runs.
    _matchActions->SetShareButtonRect(PlatformClientRectConverter::Convert(button->Owner()));
    _matchActions->DoAction(MatchAction::ShowShare);
}

void GameOverModal::HandleClose()
{
    Trail("GOM: HandleClose");
    // Uses the same block as sharing, so a close that comes right after an accepted share tap is
    // dropped.
    if (AcceptTap())
        Hide();
}

// Both tests and claims the block: the first tap gets true, and further taps get false until the
// delayed task clears the flag or a new Show resets it.
bool GameOverModal::AcceptTap()
{
    if (_isBlockingButtonTaps)
        return false;
    _isBlockingButtonTaps = true;
    _tasks.Start(ClearTapBlockLater(this));
    return true;
}

// The modal is written to after the delay, so the pointer must still be valid then; the task is
// started in the modal's own scope.
Task<> GameOverModal::ClearTapBlockLater(GameOverModal* modal)
{
    co_await Delay(Timing::ButtonRefractoryPeriod);
    modal->_isBlockingButtonTaps = false;
}

void GameOverModal::Trail(std::string_view line) const
{
    // Without a trail the line is dropped, so callers needn't check first.
    if (_asl)
        _asl->Log(line);
}

} // namespace Kavelo
