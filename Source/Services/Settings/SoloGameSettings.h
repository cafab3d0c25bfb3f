#pragma once

#include "Models/MatchEnums.h"
#include "Services/Settings/PipTheme.h"
#include "Tools/Functional/Option.h"

namespace Kavelo {

class IPreferences;

/// The solo edition's settings, kept in the stored preferences. Each getter gives the stored value when
/// there is one and the edition's default otherwise.
class SoloGameSettings {
public:
    explicit SoloGameSettings(IPreferences& preferences) : _preferences(preferences) { }

    float GetSoundVolume() const;
    void SetSoundVolume(float volume);
    /// On when the stored number is greater than 0.
    bool GetHapticsEnabled() const;
    void SetHapticsEnabled(bool enabled);
    PipTheme GetPipsType() const;
    void SetPipsType(PipTheme theme);
    /// The variant last chosen in the main menu; nothing before the first choice, or when the stored name
    /// is not a variant.
    Option<MatchVariant> GetMatchVariant() const;
    void SetGameMode(MatchVariant variant);
    MatchWinScoreLevel GetWinScore(MatchVariant variant) const;
    void SetWinScore(MatchVariant variant, MatchWinScoreLevel level);
    AIMatchDifficulty GetDifficulty(MatchVariant variant) const;
    void SetDifficulty(MatchVariant variant, AIMatchDifficulty difficulty);

private:
    IPreferences& _preferences;
};

} // namespace Kavelo
