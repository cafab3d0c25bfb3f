#pragma once

#include "Models/MatchEnums.h"
#include "Services/Audio/HapticsFrequency.h"
#include "Services/Settings/PipTheme.h"

#include <string_view>

namespace Kavelo::SoloGlobals {

/// The stored preferences of the solo edition.
namespace Keys {
inline constexpr std::string_view PipsType = "SoloPips";
inline constexpr std::string_view HapticsEnabled = "SoloHapticsEnabled";
inline constexpr std::string_view SoundVolume = "SoloSoundVolume";
inline constexpr std::string_view GameMode = "SoloGameMode";
/// Suffixes: each variant keeps its own win score and difficulty under its name, as in "FivesSoloWinScore".
inline constexpr std::string_view WinScore = "SoloWinScore";
inline constexpr std::string_view Difficulty = "SoloDifficulty";
} // namespace Keys

/// What the solo edition plays with before the player chose otherwise.
namespace Defaults {
inline constexpr PipTheme PipsType = PipTheme::Color;
inline constexpr bool HapticsEnabled = true;
/// The frequency while haptics are switched on.
inline constexpr Kavelo::HapticsFrequency HapticsFrequency = Kavelo::HapticsFrequency::High;
inline constexpr float SoundVolume = 1.0f;
inline constexpr MatchWinScoreLevel WinScore = MatchWinScoreLevel::Medium;
inline constexpr AIMatchDifficulty Difficulty = AIMatchDifficulty::Two;
} // namespace Defaults

} // namespace Kavelo::SoloGlobals
