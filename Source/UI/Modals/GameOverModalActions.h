#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Runtime/Subscription.h"
#include "Runtime/Task.h"
#include "UI/Views/DIComponent.h"

#include <string>

namespace Kavelo {

class Animator;
class Button;
class CurrentMatch;
class IMatchActions;

/// The action buttons of the game-over modal: rematch or decline after a casual or computer match,
/// play again after a blitz one. The modal's show clip brings them in; each tap becomes a match
/// action, at most one a second.
class GameOverModalActions : public DIComponent {
public:
    /// The buttons and the animator that shows them, as the scene built them.
    struct Parts {
        Kavelo::Animator& Animator;
        Button& RematchButton;
        Button& BlitzRematchButton;
        Button& DeclineButton;
    };

    /// A tap within this long of an accepted one is refused, in game time.
    static constexpr Seconds TapRefractoryPeriod {1};

    /// showKey names the animator's bool that shows the buttons, matchTypeKey its integer that picks
    /// the kind of match: 1 casual or computer, 2 blitz, -1 none.
    explicit GameOverModalActions(
        Parts parts, std::string showKey = "Show", std::string matchTypeKey = "MatchType");

    void SetDependencies(CurrentMatch& currentMatch, IMatchActions& matchActions);

    void ShowCasualActions();
    void ShowBlitzActions();
    void Hide();

protected:
    /// Binds the buttons to the taps; the solo edition binds only its rematch.
    virtual void BindButtons();
    void Start() override;
    void OnDestroy() override;

    /// False while a previous tap's block runs; otherwise starts the block and accepts the tap.
    bool AcceptTap();

    Button* RematchButton() const { return _rematchButton.Get(); }
    Button* BlitzRematchButton() const { return _blitzRematchButton.Get(); }
    Button* DeclineButton() const { return _declineButton.Get(); }
    CurrentMatch* GetCurrentMatch() const { return _currentMatch; }
    IMatchActions* MatchActions() const { return _matchActions; }
    /// The listeners that the component added to its buttons; they end with it.
    Disposables& ButtonListeners() { return _buttonListeners; }

private:
    void HandleRematch();
    void HandleBlitzPlayAgain();
    void HandleDecline();
    static Task<> ClearTapBlockLater(GameOverModalActions* actions);

    WeakRef<Kavelo::Animator> _animator;
    WeakRef<Button> _rematchButton;
    WeakRef<Button> _blitzRematchButton;
    WeakRef<Button> _declineButton;
    std::string _showKey;
    std::string _matchTypeKey;
    CurrentMatch* _currentMatch = nullptr;
    IMatchActions* _matchActions = nullptr;
    bool _isBlockingButtonTaps = false;
    Disposables _buttonListeners;
    TaskScope _tasks;
};

} // namespace Kavelo
