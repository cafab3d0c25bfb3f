/*
 * Builds new settings from old ones plus a player's change or the host's message, and extracts
 * what goes back to the host. None of these methods alters the object it is called on.
 */
#include "Services/Settings/GameSettingsState.h"

#include <fmt/format.h>

namespace Kavelo {

namespace {

/// The frequency of a number, or none when the number names no frequency.
std::optional<HapticsFrequency> HapticsFrequencyFromNumber(int value)
{
    // Rests on Never being the lowest and High the highest value, with no gaps between them.
    if (value < int(HapticsFrequency::Never) || value > int(HapticsFrequency::High))
        return std::nullopt;
    return HapticsFrequency(value);
}

} // namespace

GameSettingsState GameSettingsState::CopyWith(const GameSettingsChange& change) const
{
    GameSettingsState copy = *this;
    // An empty optional falls back to this object's field. A change holding only AudioVolume 0.5
    // leaves the rest alone, whereas one holding false for the emotes does switch them off.
    copy.AudioVolume = change.AudioVolume.value_or(AudioVolume);
    copy.EmotesEnabledGlobally = change.EmotesEnabledGlobally.value_or(EmotesEnabledGlobally);
    copy.InterstitialFrequency = change.InterstitialFrequency.value_or(InterstitialFrequency);
    copy.HapticsFrequency = change.HapticsFrequency.value_or(HapticsFrequency);
    copy.HapticsLevel = change.HapticsLevel.value_or(HapticsLevel);
    copy.PipTheme = change.PipTheme.value_or(PipTheme);
    copy.SpinnerHighlightEnabled = change.SpinnerHighlightEnabled.value_or(SpinnerHighlightEnabled);
    return copy;
}

GameSettingsState GameSettingsState::CopyWithIncoming(const IncomingGameSettingsState& incoming) const
{
    GameSettingsState copy = *this;
    copy.AudioVolume = incoming.AudioVolume;
    copy.EmotesEnabledGlobally = incoming.EmotesEnabledGlobal;
    copy.InterstitialFrequency = incoming.InterstitialFrequency;
    // Inside the struct the name in value_or means the current field, not the enum type.
    copy.HapticsFrequency = HapticsFrequencyFromNumber(incoming.HapticsFrequency).value_or(HapticsFrequency);
    // With Color current, an incoming 0 gives Black, while 2 names no theme and leaves Color.
    copy.PipTheme = PipThemeFromNumber(incoming.PipTheme).value_or(PipTheme);
    copy.SpinnerHighlightEnabled = incoming.SpinnerHighlightEnabled;
    return copy;
}

OutgoingGameSettingsState GameSettingsState::ToOutgoing() const
{
    // Filled by position, so the order must follow the fields of OutgoingGameSettingsState.
    return {AudioVolume, int(HapticsFrequency), SpinnerHighlightEnabled};
}

std::string GameSettingsState::ToString() const
{
    return fmt::format("<GameSettingsState> volume:{} emotes:{} interstitial:{} haptics:{} level:{} pips:{} "
                       "spinner:{}",
        AudioVolume, EmotesEnabledGlobally, InterstitialFrequency, int(HapticsFrequency), HapticsLevel,
        int(PipTheme), SpinnerHighlightEnabled);
}

} // namespace Kavelo
