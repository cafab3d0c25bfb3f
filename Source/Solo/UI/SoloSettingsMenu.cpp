/*
 * Keeps a copy of the stored pips, haptics and volume, shows it on four choice animators and a
 * slider, and writes each change back to SoloGameSettings. The click handlers drop a repeated
 * choice and add the sound; the setters under them store and redraw without one.
 */
#include "Solo/UI/SoloSettingsMenu.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Widgets/Slider.h"
#include "Services/Analytics/AnalyticsKey.h"
#include "Services/Analytics/IAnalytics.h"
#include "Services/Audio/AudioHaptics.h"
#include "Services/Settings/SoloGameSettings.h"

namespace Kavelo {

namespace {

/// A switch turned on sounds higher than one turned off.
void PlaySwitch(bool on)
{
    AudioHaptics::PlayAudio(on ? "switch_005" : "switch_004");
}

void Select(const WeakRef<Animator>& choice, bool selected)
{
    if (auto animator = choice.Get())
        animator->SetBool(SoloSettingsMenu::SelectedKey, selected);
}

} // namespace

SoloSettingsMenu::SoloSettingsMenu(const Parts& parts)
    : _colorPips(parts.ColorPips), _monoPips(parts.MonoPips), _hapticsOn(parts.HapticsOn),
      _hapticsOff(parts.HapticsOff), _volumeSlider(parts.Volume)
{
}

void SoloSettingsMenu::SetDependencies(SoloGameSettings& soloGameSettings, IAnalytics& analytics)
{
    _soloGameSettings = &soloGameSettings;
    _analytics = &analytics;
    // Announced last, so that an Init that follows finds the settings; without them
    // ReadStoredSettings returns early.
    OnDependenciesSet();
}

void SoloSettingsMenu::OnEnable()
{
    // The page reads the stored settings each time it opens.
    if (IsInited())
        ReadStoredSettings();
}

void SoloSettingsMenu::ReadStoredSettings()
{
    if (!_soloGameSettings)
        return;
    // Both fields are filled before LayoutChoices, which draws from them and not from the
    // settings.
    _pipTheme = _soloGameSettings->GetPipsType();
    _hapticsEnabled = _soloGameSettings->GetHapticsEnabled();
    LayoutChoices();
    UpdateSoundVolumeSlider();
}

void SoloSettingsMenu::LayoutChoices()
{
    Select(_colorPips, _pipTheme == PipTheme::Color);
    Select(_monoPips, _pipTheme == PipTheme::Black);
    // One field drives both haptics choices, so they can't both be marked: true writes true here
    // and false below.
    Select(_hapticsOn, _hapticsEnabled);
    Select(_hapticsOff, !_hapticsEnabled);
}

void SoloSettingsMenu::OnPipsTypeClicked(PipTheme theme)
{
    if (theme == _pipTheme)
        return;
    SetPipsType(theme);
    PlaySwitch(int(theme) != 0);
}

void SoloSettingsMenu::SetPipsType(PipTheme theme)
{
    _pipTheme = theme;
    if (_soloGameSettings)
        _soloGameSettings->SetPipsType(theme);
    LayoutChoices();
}

void SoloSettingsMenu::OnHapticsClicked(int value)
{
    // Only a value above 0 means on: 1 gives true, 0 gives false.
    const bool on = value > 0;
    if (on == _hapticsEnabled)
        return;
    SetHapticsEnabled(on);
    PlaySwitch(value != 0);
}

void SoloSettingsMenu::SetHapticsEnabled(bool on)
{
    _hapticsEnabled = on;
    if (_soloGameSettings)
        _soloGameSettings->SetHapticsEnabled(on);
    LayoutChoices();
    // Tracked here and not in the click handler, so a direct call is recorded too.
    if (_analytics)
        _analytics->TrackEvent(
            AnalyticsKey::SettingsHaptics, AnalyticsParam::HapticsEnabled, on ? "True" : "False");
}

void SoloSettingsMenu::OnSoundVolumeChanged()
{
    auto slider = _volumeSlider.Get();
    if (!slider)
        return;
    _volume = slider->Value();
    if (_soloGameSettings)
        _soloGameSettings->SetSoundVolume(_volume);
    AudioHaptics::SetAudioVolume(_volume);
}

void SoloSettingsMenu::UpdateSoundVolumeSlider()
{
    // Without settings the slider shows the volume held so far, which starts at 1.
    if (_soloGameSettings)
        _volume = _soloGameSettings->GetSoundVolume();
    // Setting the value without notifying keeps this load from coming back as a slider change and
    // storing what was just read.
    if (auto slider = _volumeSlider.Get())
        slider->SetValueWithoutNotify(_volume);
}

void SoloSettingsMenu::OnSaveClicked()
{
    // Nothing is left to store, since each choice was saved when it was made.
    AudioHaptics::PlayAudio("special-click-sound-6-low");
}

} // namespace Kavelo
