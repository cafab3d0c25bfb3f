#pragma once

#include "Runtime/Json.h"

#include <string>

namespace Kavelo {

/// The settings that the host sends. A key that the message leaves out reads as 0, false or no text.
struct IncomingGameSettingsState {
    std::string ApiTorilUrl;
    float AudioVolume = 0;
    std::string CdnUrl;
    bool EmotesEnabledGlobal = false;
    int HapticsFrequency = 0;
    int InterstitialFrequency = 0;
    int PipTheme = 0;
    bool SpinnerHighlightEnabled = false;

    /// Fails when the data is not an object or a value has the wrong type.
    static IncomingGameSettingsState FromData(const Data& data);
};

/// The settings that the module sends back when the player changes them in the game menu.
struct OutgoingGameSettingsState {
    float AudioVolume = 0;
    int HapticsFrequency = 0;
    bool SpinnerHighlightEnabled = false;

    /// {"audio_volume", "haptics_frequency", "spinner_highlight_enabled"}.
    Data ToData() const;
};

} // namespace Kavelo
