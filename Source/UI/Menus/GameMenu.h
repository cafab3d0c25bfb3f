#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Runtime/Clock.h"
#include "Runtime/Subject.h"
#include "Runtime/Subscription.h"
#include "UI/Views/DIComponent.h"

#include <string>

namespace Kavelo {

class Animator;
class Button;
class CurrentMatch;
class GameSettings;
class IMatchActions;
class Match;
class Node;
class Slider;
class Toggle;
class ToggleGroupController;

/// The in-game menu: the player's sound, haptics and spinner-highlight settings, and the commands of
/// the match in play (statistics against the opponent, mute, resign or delete). It opens only on
/// request and only with a match, and closes when the application comes back from the background.
class GameMenu : public DIComponent {
public:
    /// The controls of the menu as the scene built them.
    struct Parts {
        Kavelo::Animator& Animator;
        Node& StatsContainer;
        Node& ResignAndMuteContainer;
        Button& StatsButton;
        Button& ResignButton;
        Button& MuteButton;
        /// Three choices: never, normal, high.
        ToggleGroupController& HapticsSelector;
        Toggle& SpinnerHighlightSwitch;
        Kavelo::Slider& VolumeSlider;
    };

    /// A volume passes to the settings only after the slider has rested this long, in game time.
    static constexpr Seconds VolumeQuietPeriod {1};

    /// showKey names the animator's bool that shows the menu.
    explicit GameMenu(Parts parts, std::string showKey = "Show");

    void SetDependencies(IMatchActions& matchActions, CurrentMatch& currentMatch, GameSettings& gameSettings);

    /// Opens the menu for the current match; without one, nothing.
    void Show();
    void Show(const Match& match);
    void Hide();
    /// The application came back from the background: the menu goes, as the match may have moved on.
    void OnApplicationResumed() { Hide(); }

    void ShowStats();
    void MuteOpponent();
    void Resign();
    void OnVolumeSliderChanged(float value);
    void OnHapticsValueChanged(int index);
    void OnSpinnerHighlightChanged(bool on);

    bool IsShowing() const { return _isShowing; }

protected:
    void Init() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetShown(bool shown);

    WeakRef<Kavelo::Animator> _animator;
    WeakRef<Node> _statsContainer;
    WeakRef<Node> _resignAndMuteContainer;
    WeakRef<Button> _statsButton;
    WeakRef<Button> _resignButton;
    WeakRef<Button> _muteButton;
    WeakRef<ToggleGroupController> _hapticsSelector;
    WeakRef<Toggle> _spinnerHighlightSwitch;
    WeakRef<Kavelo::Slider> _volumeSlider;
    std::string _showKey;
    IMatchActions* _matchActions = nullptr;
    CurrentMatch* _currentMatch = nullptr;
    GameSettings* _gameSettings = nullptr;
    bool _isShowing = false;
    Subject<float> _volumeChanges;
    Disposables _disposables;
    Disposables _controlListeners;
};

} // namespace Kavelo
