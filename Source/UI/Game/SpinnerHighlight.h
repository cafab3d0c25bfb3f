#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Runtime/Subscription.h"
#include "UI/Views/DIComponent.h"

#include <string>
#include <vector>

namespace Kavelo {

class Animator;
class GameData;
class GameSettings;

/// The glow around the centre double while the spinner of Fives lies on the board, unless the player
/// has switched it off.
class SpinnerHighlight : public DIComponent {
public:
    static constexpr const char* ShowKey = "Show";

    explicit SpinnerHighlight(std::vector<Animator*> animators);

    void SetDependencis(GameSettings& gameSettings);

    void UpdateWithGameData(const GameData& gameData);
    void SetNotInGame();
    bool IsShowing() const { return _isShowing; }

protected:
    void Init() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void TakeSettings();
    void SyncState();
    void Show(bool show);

    std::vector<WeakRef<Animator>> _animators;
    GameSettings* _gameSettings = nullptr;
    bool _isEnabled = false;
    bool _isInGame = false;
    bool _usesSpinner = false;
    bool _hasSpinnerDouble = false;
    bool _isShowing = false;
    Subscription _settingsUpdates;
};

} // namespace Kavelo
