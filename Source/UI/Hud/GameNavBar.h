#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"
#include "Runtime/Subscription.h"

#include <functional>

namespace Kavelo {

class Button;
class GameMenu;
class IMatchActions;

/// The row across the top of the table: the back button on the left and the menu button on the
/// right. Back leaves the game unless the edition gives it another meaning (the solo edition asks
/// first); an edition without an in-game menu hides the menu button.
class GameNavBar : public Component {
public:
    struct Parts {
        Button& BackButton;
        Button& MenuButton;
    };

    explicit GameNavBar(Parts parts);

    void SetDependencies(IMatchActions& matchActions);
    /// The in-game menu that the menu button opens.
    void SetGameMenu(GameMenu* menu) { _gameMenu = menu; }
    void SetMenuButtonShown(bool shown);
    /// What the back button does in place of leaving the game; an empty action restores leaving.
    void SetBackAction(std::function<void()> action) { _backAction = std::move(action); }

    void GameMenuTapped();
    void BackButtonTapped();

protected:
    void OnCreated() override;
    void OnDestroy() override { _taps.Dispose(); }

private:
    WeakRef<Button> _backButton;
    WeakRef<Button> _menuButton;
    GameMenu* _gameMenu = nullptr;
    IMatchActions* _matchActions = nullptr;
    std::function<void()> _backAction;
    Disposables _taps;
};

} // namespace Kavelo
