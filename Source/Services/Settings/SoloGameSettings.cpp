/*
 * Reads and writes the solo player's choices in the stored preferences, with no copy kept here, so
 * a getter sees what the last setter stored. Getters fall back to the SoloGlobals defaults when
 * nothing is stored, except the match variant, which has no fallback. Enums are stored as numbers,
 * or as their name in the case of the variant.
 */
#include "Services/Settings/SoloGameSettings.h"

#include "Runtime/Preferences.h"
#include "Services/Settings/SoloGlobals.h"

#include <array>
#include <string>

namespace Kavelo {

namespace {

// The variants that a stored name can be matched to; one not listed here would be read back as
// Nothing.
constexpr std::array Variants = {MatchVariant::Fives, MatchVariant::Draw, MatchVariant::Block};

/// Each variant keeps its own choice: "Fives" followed by the suffix, and so on.
std::string VariantKey(MatchVariant variant, std::string_view suffix)
{
    return std::string(EnumName(variant)) + std::string(suffix);
}

} // namespace

float SoloGameSettings::GetSoundVolume() const
{
    return _preferences.GetFloat(SoloGlobals::Keys::SoundVolume).value_or(SoloGlobals::Defaults::SoundVolume);
}

void SoloGameSettings::SetSoundVolume(float volume)
{
    _preferences.SetFloat(SoloGlobals::Keys::SoundVolume, volume);
}

bool SoloGameSettings::GetHapticsEnabled() const
{
    const auto stored = _preferences.GetInt(SoloGlobals::Keys::HapticsEnabled);
    // Tests whether a value exists, not whether it is zero: a stored 0 means off, and only a
    // missing one takes the default.
    return stored ? *stored > 0 : SoloGlobals::Defaults::HapticsEnabled;
}

void SoloGameSettings::SetHapticsEnabled(bool enabled)
{
    _preferences.SetInt(SoloGlobals::Keys::HapticsEnabled, enabled ? 1 : 0);
}

PipTheme SoloGameSettings::GetPipsType() const
{
    const auto stored = _preferences.GetInt(SoloGlobals::Keys::PipsType);
    return stored ? PipTheme(*stored) : SoloGlobals::Defaults::PipsType;
}

void SoloGameSettings::SetPipsType(PipTheme theme)
{
    // The enum's number is what stays on the device, so renumbering PipTheme would change the
    // meaning of choices already stored.
    _preferences.SetInt(SoloGlobals::Keys::PipsType, int(theme));
}

Option<MatchVariant> SoloGameSettings::GetMatchVariant() const
{
    const auto stored = _preferences.GetString(SoloGlobals::Keys::GameMode);
    // Nothing covers both no stored choice and an unknown name, so the caller has to pick a
    // variant itself.
    if (!stored)
        return Nothing {};
    for (const auto variant : Variants) {
        if (EnumName(variant) == *stored)
            return variant;
    }
    return Nothing {};
}

void SoloGameSettings::SetGameMode(MatchVariant variant)
{
    _preferences.SetString(SoloGlobals::Keys::GameMode, EnumName(variant));
}

MatchWinScoreLevel SoloGameSettings::GetWinScore(MatchVariant variant) const
{
    // The variant is part of the key, so a score chosen for Fives leaves those for Draw and Block
    // untouched.
    const auto stored = _preferences.GetInt(VariantKey(variant, SoloGlobals::Keys::WinScore));
    return stored ? MatchWinScoreLevel(*stored) : SoloGlobals::Defaults::WinScore;
}

void SoloGameSettings::SetWinScore(MatchVariant variant, MatchWinScoreLevel level)
{
    _preferences.SetInt(VariantKey(variant, SoloGlobals::Keys::WinScore), int(level));
}

AIMatchDifficulty SoloGameSettings::GetDifficulty(MatchVariant variant) const
{
    const auto stored = _preferences.GetInt(VariantKey(variant, SoloGlobals::Keys::Difficulty));
    return stored ? AIMatchDifficulty(*stored) : SoloGlobals::Defaults::Difficulty;
}

void SoloGameSettings::SetDifficulty(MatchVariant variant, AIMatchDifficulty difficulty)
{
    // Must build the key just as GetDifficulty does, or the choice wouldn't be found again.
    _preferences.SetInt(VariantKey(variant, SoloGlobals::Keys::Difficulty), int(difficulty));
}

} // namespace Kavelo
