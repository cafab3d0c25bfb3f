#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Services/Settings/PipTheme.h"
#include "UI/Views/DIComponent.h"

namespace Kavelo {

class Animator;
class IAnalytics;
class Slider;
class SoloGameSettings;

/// The settings page: coloured or plain pips, haptics on or off, and the sound volume. Every choice is
/// stored as it is made. The volume applies at once; pips and haptics from the next start of the main
/// menu, which happens when this page closes.
class SoloSettingsMenu final : public DIComponent {
public:
    /// The bool on each choice's animator that marks it chosen.
    static constexpr const char* SelectedKey = "Selected";

    /// What the scene built: the animators of the four choices and the volume slider (0 to 1).
    struct Parts {
        Animator& ColorPips;
        Animator& MonoPips;
        Animator& HapticsOn;
        Animator& HapticsOff;
        Slider& Volume;
    };

    explicit SoloSettingsMenu(const Parts& parts);

    void SetDependencies(SoloGameSettings& soloGameSettings, IAnalytics& analytics);

    void OnPipsTypeClicked(PipTheme theme);
    /// Stores the theme and lays the choices out, without a sound.
    void SetPipsType(PipTheme theme);
    /// 1 for on, 0 for off.
    void OnHapticsClicked(int value);
    void SetHapticsEnabled(bool on);
    /// The slider moved: the new volume is stored and heard at once.
    void OnSoundVolumeChanged();
    void UpdateSoundVolumeSlider();
    void OnSaveClicked();

    PipTheme Pips() const { return _pipTheme; }
    bool HapticsEnabled() const { return _hapticsEnabled; }
    float Volume() const { return _volume; }

protected:
    void Init() override { ReadStoredSettings(); }
    void OnEnable() override;

private:
    void ReadStoredSettings();
    void LayoutChoices();

    WeakRef<Animator> _colorPips;
    WeakRef<Animator> _monoPips;
    WeakRef<Animator> _hapticsOn;
    WeakRef<Animator> _hapticsOff;
    WeakRef<Slider> _volumeSlider;
    SoloGameSettings* _soloGameSettings = nullptr;
    IAnalytics* _analytics = nullptr;
    PipTheme _pipTheme = PipTheme::Color;
    bool _hapticsEnabled = true;
    float _volume = 1;
};

} // namespace Kavelo
