/*
 * Combines the player's setting with three facts about the game and shows the highlight only while
 * all four hold. Each source stores its own flags and then calls SyncState, so they may arrive in
 * any order. Show passes only real changes on to the animators.
 */
#include "UI/Game/SpinnerHighlight.h"

#include "Engine/Animation/Animator.h"
#include "Game/GameData.h"
#include "Services/Settings/GameSettings.h"

namespace Kavelo {

SpinnerHighlight::SpinnerHighlight(std::vector<Animator*> animators)
{
    for (auto animator : animators)
        _animators.emplace_back(animator);
}

void SpinnerHighlight::SetDependencis(GameSettings& gameSettings)
{
    _gameSettings = &gameSettings;
    OnDependenciesSet();
}

void SpinnerHighlight::Init()
{
    // The handler captures this, so OnDestroy has to end the subscription.
    _settingsUpdates = _gameSettings->OnStateUpdated.Subscribe([this](const GameSettingsState& state) {
        _isEnabled = state.SpinnerHighlightEnabled;
        SyncState();
    });
    TakeSettings();
}

void SpinnerHighlight::OnEnable()
{
    TakeSettings();
}

void SpinnerHighlight::OnDestroy()
{
    _settingsUpdates.Dispose();
}

void SpinnerHighlight::TakeSettings()
{
    // OnEnable may come before the settings have been handed over; Init then catches up.
    if (!_gameSettings)
        return;
    _isEnabled = _gameSettings->State().SpinnerHighlightEnabled;
    SyncState();
}

void SpinnerHighlight::UpdateWithGameData(const GameData& gameData)
{
    _isInGame = true;
    _usesSpinner = Board::UsesSpinner;
    _hasSpinnerDouble = gameData.Board.Spinner.IsDouble();
    SyncState();
}

void SpinnerHighlight::SetNotInGame()
{
    _isInGame = false;
    SyncState();
}

void SpinnerHighlight::SyncState()
{
    Show(_isEnabled && _isInGame && _usesSpinner && _hasSpinnerDouble);
}

void SpinnerHighlight::Show(bool show)
{
    // The state starts as not showing, so an initial false reaches no animator.
    if (show == _isShowing)
        return;
    _isShowing = show;
    for (const auto& animator : _animators)
        if (auto live = animator.Get())
            live->SetBool(ShowKey, show);
}

} // namespace Kavelo
