#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Runtime/Subscription.h"
#include "UI/Views/DIComponent.h"

namespace Kavelo {

class GameSettings;
class ServerEnvPersister;
class Slider;
class ToggleGroupController;

/// The developer settings: plain or coloured pips, the volume, and a test warning for the remote log.
class SettingsView final : public DIComponent {
public:
    struct Parts {
        ToggleGroupController& PipsToggleGroup;
        /// The servers are the host's choice, so a scene may leave this out.
        ToggleGroupController* ServerEnvToggleGroup = nullptr;
        Slider& VolumeSlider;
    };

    explicit SettingsView(const Parts& parts);

    void SetDependencies(GameSettings& gameSettings, ServerEnvPersister& serverEnvPersister);

    /// Sends a remote warning that names the moment it was sent, to check that warnings arrive.
    void SendRemoteLog();
    void OnVolumeSliderChanged(float volume);

protected:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override { _listeners.Dispose(); }

private:
    void ShowSettings();
    void OnPipsChanged(int index);

    WeakRef<ToggleGroupController> _pipsToggleGroup;
    WeakRef<ToggleGroupController> _serverEnvToggleGroup;
    WeakRef<Slider> _volumeSlider;
    GameSettings* _gameSettings = nullptr;
    ServerEnvPersister* _serverEnvPersister = nullptr;
    Disposables _listeners;
};

} // namespace Kavelo
