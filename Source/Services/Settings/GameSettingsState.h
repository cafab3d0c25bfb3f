#pragma once

#include "Services/Audio/HapticsFrequency.h"
#include "Services/Settings/IncomingGameSettingsState.h"
#include "Services/Settings/PipTheme.h"

#include <optional>
#include <string>

namespace Kavelo {

/// The fields that a change of the settings replaces; those left empty stay as they are.
struct GameSettingsChange {
    std::optional<float> AudioVolume {};
    std::optional<bool> EmotesEnabledGlobally {};
    std::optional<int> InterstitialFrequency {};
    std::optional<Kavelo::HapticsFrequency> HapticsFrequency {};
    std::optional<float> HapticsLevel {};
    std::optional<Kavelo::PipTheme> PipTheme {};
    std::optional<bool> SpinnerHighlightEnabled {};
};

/// The player's settings. A value: a change makes a new one.
struct GameSettingsState {
    static constexpr float DefaultAudioVolume = 1.0f;
    static constexpr bool DefaultEmotesEnabledGlobally = true;
    /// Casual moves between two interstitials, until the host says otherwise.
    static constexpr int DefaultInterstitialFrequency = 7;
    static constexpr Kavelo::HapticsFrequency DefaultHapticsFrequency = Kavelo::HapticsFrequency::High;
    static constexpr float DefaultHapticsLevel = 1.0f;
    static constexpr Kavelo::PipTheme DefaultPipTheme = Kavelo::PipTheme::Black;
    static constexpr bool DefaultSpinnerHighlightEnabled = true;

    float AudioVolume = DefaultAudioVolume;
    bool EmotesEnabledGlobally = DefaultEmotesEnabledGlobally;
    int InterstitialFrequency = DefaultInterstitialFrequency;
    Kavelo::HapticsFrequency HapticsFrequency = DefaultHapticsFrequency;
    float HapticsLevel = DefaultHapticsLevel;
    Kavelo::PipTheme PipTheme = DefaultPipTheme;
    bool SpinnerHighlightEnabled = DefaultSpinnerHighlightEnabled;

    static GameSettingsState GetDefault() { return {}; }

    GameSettingsState CopyWith(const GameSettingsChange& change) const;
    /// The host's settings: every field it sends is taken as sent, except a haptics frequency or pip theme
    /// that names no value, which keeps the current one. The haptics level is the module's own.
    GameSettingsState CopyWithIncoming(const IncomingGameSettingsState& incoming) const;
    /// The part of the settings that the host keeps for the player.
    OutgoingGameSettingsState ToOutgoing() const;

    std::string ToString() const;
    bool operator==(const GameSettingsState&) const = default;
};

} // namespace Kavelo
