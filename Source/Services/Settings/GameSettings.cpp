/*
 * Keeps the current settings and applies them to audio, haptics and pips. The constructor used
 * decides the edition: the pointer it leaves null turns the other edition's methods into no-ops. A
 * player's change passes through UpdateState, SyncState and SendState, while the host's settings
 * stop at SyncState.
 */
#include "Services/Settings/GameSettings.h"

#include "Services/Audio/AudioHaptics.h"
#include "Services/Settings/GameSettingsRepository.h"
#include "Services/Settings/SoloGameSettings.h"
#include "Services/Settings/SoloGlobals.h"
#include "Tools/Constants/ServerUrls.h"
#include "Tools/Diagnostics/InstanceTracker.h"

namespace Kavelo {

GameSettings::GameSettings(GameSettingsRepository& gameSettingsRepository)
    : _repository(&gameSettingsRepository)
{
    InstanceTracker::Register(*this);
}

GameSettings::GameSettings(SoloGameSettings& soloSettings) : _soloSettings(&soloSettings)
{
    InstanceTracker::Register(*this);
}

GameSettings::~GameSettings()
{
    Dispose();
    InstanceTracker::Deregister(*this);
}

void GameSettings::Start()
{
    // Does nothing without a repository, or when the host's messages are already being followed.
    if (!_repository || _incoming)
        return;
    _incoming = _repository->IncomingGameSettings().Subscribe(
        [this](const IncomingGameSettingsState& incoming) { OnIncomingSettings(incoming); });
}

void GameSettings::Dispose()
{
    _incoming.Dispose();
}

void GameSettings::UpdateState(const GameSettingsChange& change)
{
    // The state is replaced first, so that State() agrees with what listeners of OnStateUpdated
    // receive.
    _state = _state.CopyWith(change);
    SyncState();
    SendState();
}

void GameSettings::InitSoloSettings()
{
    if (!_soloSettings)
        return;
    AudioHaptics::SetAudioVolume(_soloSettings->GetSoundVolume());
    if (_soloSettings->GetHapticsEnabled()) {
        AudioHaptics::SetHapticsFrequency(SoloGlobals::Defaults::HapticsFrequency);
        AudioHaptics::SetHapticsLevel(1.0f);
    } else {
        // Off is written to both values, just as on sets both, so nothing remains from an earlier
        // choice.
        AudioHaptics::SetHapticsFrequency(HapticsFrequency::Never);
        AudioHaptics::SetHapticsLevel(0.0f);
    }
    // Black is 0 and gives false; Color is 1 and gives true.
    _coloredPips = int(_soloSettings->GetPipsType()) > 0;
}

void GameSettings::SyncState()
{
    AudioHaptics::SetAudioVolume(_state.AudioVolume);
    AudioHaptics::SetHapticsFrequency(_state.HapticsFrequency);
    AudioHaptics::SetHapticsLevel(_state.HapticsLevel);
    // Set before the event, so a listener that restyles its bones reads the new value.
    _coloredPips = _state.PipTheme == PipTheme::Color;
    OnStateUpdated.Raise(_state);
}

void GameSettings::SendState()
{
    // Only what the player changed in the module travels; the host keeps the rest for itself.
    if (_repository)
        _repository->SendSettings(_state.ToOutgoing());
}

void GameSettings::OnIncomingSettings(const IncomingGameSettingsState& incoming)
{
    // The addresses change before SyncState raises its event, so listeners already find the new
    // ones.
    ServerUrls::ApiTorilUrl = incoming.ApiTorilUrl;
    ServerUrls::CdnUrl = incoming.CdnUrl;
    _state = _state.CopyWithIncoming(incoming);
    // The host's own settings are not echoed back to it.
    SyncState();
}

} // namespace Kavelo
