/*
 * Reads the host's JSON into plain fields and writes the player's changes back as JSON. Numbers
 * for haptics and pips aren't checked here; GameSettingsState does that when it takes them over.
 */
#include "Services/Settings/IncomingGameSettingsState.h"

#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"

namespace Kavelo {

namespace {

/// The value under the key, or the type's empty value when the key is missing or null.
template <typename T>
T ValueOr(const Data& data, const char* key, T empty)
{
    auto found = data.find(key);
    // Null is treated like a missing key, since converting it to the wanted type would fail.
    if (found == data.end() || found->is_null())
        return empty;
    return found->get<T>();
}

} // namespace

IncomingGameSettingsState IncomingGameSettingsState::FromData(const Data& data)
{
    IncomingGameSettingsState state;
    // Rejects a list or bare value before keys are looked up in it.
    if (!data.is_object())
        throw FormatException("The settings are not a JSON object");
    state.ApiTorilUrl = ValueOr<std::string>(data, "apitoril_url", {});
    // These fallbacks differ from the defaults of GameSettingsState: a missing audio_volume gives
    // 0, not 1, and CopyWithIncoming takes it as sent.
    state.AudioVolume = ValueOr<float>(data, "audio_volume", 0);
    state.CdnUrl = ValueOr<std::string>(data, "cdn_url", {});
    state.EmotesEnabledGlobal = ValueOr<bool>(data, "emotes_enabled_globally", false);
    state.HapticsFrequency = ValueOr<int>(data, "haptics_frequency", 0);
    state.InterstitialFrequency = ValueOr<int>(data, "casual_moves_per_interstitial", 0);
    state.PipTheme = ValueOr<int>(data, "pip_theme", 0);
    state.SpinnerHighlightEnabled = ValueOr<bool>(data, "spinner_highlight_enabled", false);
    return state;
}

Data OutgoingGameSettingsState::ToData() const
{
    return Data {
        {"audio_volume", AudioVolume},
        {"haptics_frequency", HapticsFrequency},
        {"spinner_highlight_enabled", SpinnerHighlightEnabled},
    };
}

} // namespace Kavelo
