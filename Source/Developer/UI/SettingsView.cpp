/*
 * Loads the current settings into the controls and writes the player's changes back to
 * GameSettings. ShowSettings does the loading, from Init or on a later enable, and renews the
 * listeners that OnDisable drops. Changes leave through UpdateState, each carrying just the field
 * that was altered.
 */
#include "Developer/UI/SettingsView.h"

#include "Engine/Widgets/Slider.h"
#include "Runtime/MainLoop.h"
#include "Services/Audio/AudioHaptics.h"
#include "Services/Settings/GameSettings.h"
#include "Tools/Constants/ServerUrls.h"
#include "Tools/Diagnostics/Remote.h"
#include "UI/Helpers/ToggleGroupController.h"

#include <ctime>
#include <fmt/format.h>

namespace Kavelo {

namespace {

/// The device's local date and time, as a person reads it.
std::string LocalDateTime()
{
    const auto now = MainLoop::Current().UtcNow();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(now));
    std::tm local {};
    localtime_r(&seconds, &local);
    char text[32];
    // The text takes 19 characters and a terminator for a four-digit year, which fits the 32
    // bytes.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

} // namespace

SettingsView::SettingsView(const Parts& parts)
    : _pipsToggleGroup(parts.PipsToggleGroup), _serverEnvToggleGroup(parts.ServerEnvToggleGroup),
      _volumeSlider(parts.VolumeSlider)
{
}

void SettingsView::SetDependencies(GameSettings& gameSettings, ServerEnvPersister& serverEnvPersister)
{
    _gameSettings = &gameSettings;
    _serverEnvPersister = &serverEnvPersister;
    OnDependenciesSet();
}

void SettingsView::Init()
{
    if (IsActiveAndEnabled())
        ShowSettings();
}

void SettingsView::OnEnable()
{
    // An enable before Init is left to Init, which shows the settings itself if the view is
    // active.
    if (IsInited())
        ShowSettings();
}

void SettingsView::ShowSettings()
{
    // Dropping the old listeners first keeps a repeated call from subscribing twice and handling
    // one change twice.
    _listeners.Dispose();
    if (auto pips = _pipsToggleGroup.Get()) {
        // Set without notifying, so that loading the stored value does not count as a change by
        // the player.
        pips->SetValueWithoutNotify(_gameSettings->ColoredPips() ? 1 : 0);
        _listeners += pips->OnValueChanged.Subscribe([this](int index) { OnPipsChanged(index); });
    }
    if (auto slider = _volumeSlider.Get())
        slider->SetValueWithoutNotify(AudioHaptics::AudioVolume());
    if (auto env = _serverEnvToggleGroup.Get()) {
        env->SetValueWithoutNotify(ServerUrls::Env == ServerEnv::Prod ? 1 : 0);
        // The host chooses the servers; the choice here changes nothing.
        _listeners += env->OnValueChanged.Subscribe([](int) {});
    }
}

void SettingsView::OnPipsChanged(int index)
{
    GameSettingsChange change;
    // The toggle index is used directly as the enum value, so the order of the toggles must match
    // PipTheme: ShowSettings selects index 1 for coloured pips and 0 otherwise.
    change.PipTheme = static_cast<PipTheme>(index);
    _gameSettings->UpdateState(change);
}

void SettingsView::OnVolumeSliderChanged(float volume)
{
    // The slider may report a value before SetDependencies has run.
    if (!_gameSettings)
        return;
    GameSettingsChange change;
    change.AudioVolume = volume;
    _gameSettings->UpdateState(change);
}

void SettingsView::SendRemoteLog()
{
    Remote::Log(*this, "TestError", fmt::format("Desc ({0})", LocalDateTime()));
}

} // namespace Kavelo
