/*
 * Shows the in-game menu and carries out what is chosen in it. Show copies the current settings
 * into the controls, works out which buttons suit the match and then sets the animator's flag.
 * Start connects the controls to their handlers: a button asks IMatchActions for an action and
 * closes the menu, while a settings control sends its one changed value to GameSettings and leaves
 * the menu open. Volume takes a detour through _volumeChanges, which Init throttles.
 */
#include "UI/Menus/GameMenu.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Toggle.h"
#include "Match/Actions/IMatchActions.h"
#include "Match/Blocs/CurrentMatch.h"
#include "Models/MatchExtensions.h"
#include "Services/Settings/GameSettings.h"
#include "UI/Helpers/ToggleGroupController.h"

namespace Kavelo {

namespace {

/// The haptics selector's choices in order: never, normal, high.
int HapticsIndex(HapticsFrequency frequency)
{
    // Any value other than Never and High lands on the middle choice. OnHapticsValueChanged maps
    // the other way, so the two have to agree on the order.
    switch (frequency) {
    case HapticsFrequency::Never:
        return 0;
    case HapticsFrequency::High:
        return 2;
    default:
        return 1;
    }
}

} // namespace

GameMenu::GameMenu(Parts parts, std::string showKey)
    : _animator(parts.Animator), _statsContainer(parts.StatsContainer),
      _resignAndMuteContainer(parts.ResignAndMuteContainer), _statsButton(parts.StatsButton),
      _resignButton(parts.ResignButton), _muteButton(parts.MuteButton),
      _hapticsSelector(parts.HapticsSelector), _spinnerHighlightSwitch(parts.SpinnerHighlightSwitch),
      _volumeSlider(parts.VolumeSlider), _showKey(std::move(showKey))
{
}

void GameMenu::SetDependencies(
    IMatchActions& matchActions, CurrentMatch& currentMatch, GameSettings& gameSettings)
{
    _matchActions = &matchActions;
    _currentMatch = &currentMatch;
    // Stored before OnDependenciesSet, since the volume subscription made in Init uses
    // _gameSettings without a check.
    _gameSettings = &gameSettings;
    OnDependenciesSet();
}

void GameMenu::Init()
{
    // The slider reports every step of a drag; the settings (and the host) hear only where it came to rest.
    _disposables +=
        _volumeChanges.AsObservable().Throttle(VolumeQuietPeriod).Subscribe([this](const float& volume) {
            // Only the volume is filled in; the haptics and highlight handlers likewise send just
            // their own field.
            GameSettingsChange change;
            change.AudioVolume = volume;
            _gameSettings->UpdateState(change);
        });
}

void GameMenu::Start()
{
    // A control that is already gone gets no listener. The listeners capture this, so they are
    // collected for OnDestroy to dispose.
    if (auto button = _statsButton.Get())
        _controlListeners += button->Clicked.Subscribe([this] { ShowStats(); });
    if (auto button = _muteButton.Get())
        _controlListeners += button->Clicked.Subscribe([this] { MuteOpponent(); });
    if (auto button = _resignButton.Get())
        _controlListeners += button->Clicked.Subscribe([this] { Resign(); });
    if (auto slider = _volumeSlider.Get())
        _controlListeners +=
            slider->ValueChanged.Subscribe([this](float value) { OnVolumeSliderChanged(value); });
    if (auto selector = _hapticsSelector.Get())
        _controlListeners +=
            selector->OnValueChanged.Subscribe([this](int index) { OnHapticsValueChanged(index); });
    if (auto toggle = _spinnerHighlightSwitch.Get())
        _controlListeners +=
            toggle->ValueChanged.Subscribe([this](bool on) { OnSpinnerHighlightChanged(on); });
}

void GameMenu::OnDestroy()
{
    _controlListeners.Dispose();
    _disposables.Dispose();
}

void GameMenu::Show()
{
    if (!_currentMatch)
        return;
    // Without a match the body does not run, and the menu stays as it was.
    _currentMatch->Match().ForEach([this](const MatchRef& match) { Show(*match); });
}

void GameMenu::Show(const Match& match)
{
    // The controls are set without notifying, otherwise opening the menu would send the settings
    // straight back as if the player had changed them.
    if (_gameSettings) {
        const GameSettingsState& state = _gameSettings->State();
        if (auto slider = _volumeSlider.Get())
            slider->SetValueWithoutNotify(state.AudioVolume);
        if (auto selector = _hapticsSelector.Get())
            selector->SetValueWithoutNotify(HapticsIndex(state.HapticsFrequency));
        if (auto toggle = _spinnerHighlightSwitch.Get())
            toggle->SetIsOnWithoutNotify(state.SpinnerHighlightEnabled);
    }

    using namespace MatchExtensions;
    // An unmuted opponent in a blitz match gets the mute button but no stats. Once a match is over
    // resign goes, while mute can stay; with the opponent muted, a running multiplayer match
    // offers resign alone.
    const bool showStats = HasNonMutedMultiplayerOpponent(match) && !IsType(match, MatchType::Blitz);
    const bool showMute = HasNonMutedMultiplayerOpponent(match);
    const bool showResign =
        !IsMatchOver(match) && (HasMultiplayerOpponent(match) || IsType(match, MatchType::AI));
    if (auto node = _statsContainer.Get())
        node->SetActive(showStats);
    if (auto button = _muteButton.Get())
        button->Owner().SetActive(showMute);
    if (auto button = _resignButton.Get())
        button->Owner().SetActive(showResign);
    // The shared container stays as long as one of its two buttons is shown.
    if (auto node = _resignAndMuteContainer.Get())
        node->SetActive(showMute || showResign);
    SetShown(true);
}

void GameMenu::Hide()
{
    SetShown(false);
}

void GameMenu::SetShown(bool shown)
{
    // Recorded even when the animator is gone, so the flag tells what was last asked for.
    _isShowing = shown;
    if (auto animator = _animator.Get())
        animator->SetBool(_showKey, shown);
}

void GameMenu::ShowStats()
{
    if (_matchActions)
        _matchActions->DoAction(MatchAction::ShowStatsVsOpponent);
    // The menu closes even when there are no match actions to call.
    Hide();
}

void GameMenu::MuteOpponent()
{
    if (_matchActions)
        _matchActions->DoAction(MatchAction::MuteOpponent);
    Hide();
}

void GameMenu::Resign()
{
    if (_matchActions && _currentMatch) {
        // The type is read from the current match at the tap, not from the one the menu was opened
        // for. A match against the AI is deleted, a casual or blitz match is resigned, and with no
        // match type the menu just closes.
        switch (MatchExtensions::GetMatchType(_currentMatch->Match())) {
        case MatchType::AI:
            _matchActions->DoAction(MatchAction::DeleteAIMatch);
            break;
        case MatchType::Casual:
        case MatchType::Blitz:
            _matchActions->DoAction(MatchAction::ResignMultiplayer);
            break;
        case MatchType::None:
            break;
        }
    }
    Hide();
}

void GameMenu::OnVolumeSliderChanged(float value)
{
    // Only queued here; the settings are updated by the throttled subscription once the slider has
    // been quiet for VolumeQuietPeriod.
    _volumeChanges.OnNext(value);
}

void GameMenu::OnHapticsValueChanged(int index)
{
    if (!_gameSettings)
        return;
    GameSettingsChange change;
    // The cast needs the enum's values 0 to 2 to follow the selector's order. An index outside
    // that range, such as -1, sends the present frequency again instead of an invalid one.
    change.HapticsFrequency =
        index >= 0 && index <= 2 ? HapticsFrequency(index) : _gameSettings->State().HapticsFrequency;
    _gameSettings->UpdateState(change);
}

void GameMenu::OnSpinnerHighlightChanged(bool on)
{
    if (!_gameSettings)
        return;
    GameSettingsChange change;
    change.SpinnerHighlightEnabled = on;
    _gameSettings->UpdateState(change);
}

} // namespace Kavelo
