/*
 * Shows and hides a finished match's buttons through two animator parameters and turns their taps
 * into match actions. The show methods set the bool and pick the integer, and Hide resets both.
 * The three tap handlers share one gate, AcceptTap, so a tap on one button also blocks the others
 * until the delay has passed. Until SetDependencies has stored the collaborators, a tap has no
 * effect.
 */
#include "UI/Modals/GameOverModalActions.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Match/Actions/IMatchActions.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Models/MatchExtensions.h"

namespace Kavelo {

namespace {

constexpr int CasualActions = 1;
constexpr int BlitzActions = 2;
constexpr int NoActions = -1;

} // namespace

GameOverModalActions::GameOverModalActions(Parts parts, std::string showKey, std::string matchTypeKey)
    : _animator(parts.Animator), _rematchButton(parts.RematchButton),
      _blitzRematchButton(parts.BlitzRematchButton), _declineButton(parts.DeclineButton),
      _showKey(std::move(showKey)), _matchTypeKey(std::move(matchTypeKey))
{
}

void GameOverModalActions::SetDependencies(CurrentMatch& currentMatch, IMatchActions& matchActions)
{
    _currentMatch = &currentMatch;
    _matchActions = &matchActions;
    OnDependenciesSet();
}

void GameOverModalActions::ShowCasualActions()
{
    // Declining tells a waiting opponent; after a computer match, or without a match, there is nobody
    // to tell, and a button that does nothing is not shown.
    if (auto button = DeclineButton())
        button->Owner().SetActive(
            _currentMatch && MatchExtensions::IsType(_currentMatch->Match(), MatchType::Casual));
    if (auto animator = _animator.Get()) {
        animator->SetBool(_showKey, true);
        animator->SetInteger(_matchTypeKey, CasualActions);
    }
}

void GameOverModalActions::ShowBlitzActions()
{
    if (auto animator = _animator.Get()) {
        animator->SetBool(_showKey, true);
        animator->SetInteger(_matchTypeKey, BlitzActions);
    }
}

void GameOverModalActions::Hide()
{
    if (auto animator = _animator.Get()) {
        animator->SetBool(_showKey, false);
        animator->SetInteger(_matchTypeKey, NoActions);
    }
}

void GameOverModalActions::Start()
{
    BindButtons();
}

void GameOverModalActions::BindButtons()
{
    // A button that is gone is skipped, so the others still get their listeners.
    if (auto button = RematchButton())
        _buttonListeners += button->Clicked.Subscribe([this] { HandleRematch(); });
    if (auto button = BlitzRematchButton())
        _buttonListeners += button->Clicked.Subscribe([this] { HandleBlitzPlayAgain(); });
    if (auto button = DeclineButton())
        _buttonListeners += button->Clicked.Subscribe([this] { HandleDecline(); });
}

void GameOverModalActions::OnDestroy()
{
    // The listeners capture a bare this, so they have to go before the component does.
    _buttonListeners.Dispose();
}

bool GameOverModalActions::AcceptTap()
{
    if (_isBlockingButtonTaps)
        return false;
    _isBlockingButtonTaps = true;
    // The block is lifted by a task on the game's clock: a tap accepted at 10.0 s makes one at
    // 10.6 s fail, and taps count again from about 11.0 s.
    _tasks.Start(ClearTapBlockLater(this));
    return true;
}

Task<> GameOverModalActions::ClearTapBlockLater(GameOverModalActions* actions)
{
    co_await Delay(TapRefractoryPeriod);
    actions->_isBlockingButtonTaps = false;
}

void GameOverModalActions::HandleRematch()
{
    // AcceptTap comes last because it starts the block: a tap that finds no collaborators must not
    // use it up.
    if (!_currentMatch || !_matchActions || !AcceptTap())
        return;
    const bool isComputerMatch = MatchExtensions::IsType(_currentMatch->Match(), MatchType::AI);
    // Every type other than AI takes the casual rematch.
    _matchActions->DoAction(isComputerMatch ? MatchAction::RematchAI : MatchAction::RematchCasual);
    Hide();
}

void GameOverModalActions::HandleBlitzPlayAgain()
{
    // The action is the same for any match, so the current match is not needed here.
    if (!_matchActions || !AcceptTap())
        return;
    _matchActions->DoAction(MatchAction::PlayAgainBlitz);
    Hide();
}

void GameOverModalActions::HandleDecline()
{
    if (!_currentMatch || !_matchActions || !AcceptTap())
        return;
    // Declining a rematch is a message to a waiting opponent; the computer waits for nobody.
    if (MatchExtensions::IsType(_currentMatch->Match(), MatchType::Casual))
        _matchActions->DoAction(MatchAction::DeclineRematchCasual);
    // The buttons go away after a computer match too, although no action was sent.
    Hide();
}

} // namespace Kavelo
