/*
 * Routes the taps of the bar's two buttons: the menu button opens the game menu if there is one,
 * and the back button leaves the game unless another action has been set.
 */
#include "UI/Hud/GameNavBar.h"

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Match/Actions/IMatchActions.h"
#include "UI/Menus/GameMenu.h"

namespace Kavelo {

GameNavBar::GameNavBar(Parts parts) : _backButton(parts.BackButton), _menuButton(parts.MenuButton)
{
}

void GameNavBar::OnCreated()
{
    if (auto menu = _menuButton.Get())
        _taps += menu->Clicked.Subscribe([this] { GameMenuTapped(); });
    if (auto back = _backButton.Get())
        _taps += back->Clicked.Subscribe([this] { BackButtonTapped(); });
}

void GameNavBar::SetDependencies(IMatchActions& matchActions)
{
    _matchActions = &matchActions;
}

void GameNavBar::SetMenuButtonShown(bool shown)
{
    // Switches the button's whole node, not just its response to taps.
    if (auto menu = _menuButton.Get())
        menu->Owner().SetActive(shown);
}

void GameNavBar::GameMenuTapped()
{
    if (_gameMenu)
        _gameMenu->Show();
}

void GameNavBar::BackButtonTapped()
{
    // A set back action replaces the exit entirely; the two never both run.
    if (_backAction)
        _backAction();
    else if (_matchActions)
        _matchActions->DoAction(MatchAction::ExitGame);
}

} // namespace Kavelo
