#pragma once

#include "Runtime/Event.h"
#include "Runtime/Subscription.h"
#include "Services/Settings/GameSettingsState.h"

namespace Kavelo {

class GameSettingsRepository;
class SoloGameSettings;

/// The player's settings, applied to the module: volume, haptics, coloured pips, the spinner highlight,
/// emotes and the pace of interstitials.
///
/// In the multiplayer edition the host owns them: it sends them, and every change made in the game menu
/// goes back to it. The solo edition has no host; its settings live in the stored preferences and are
/// applied once its main menu starts.
class GameSettings {
public:
    /// The multiplayer edition.
    explicit GameSettings(GameSettingsRepository& gameSettingsRepository);
    /// The solo edition, without a message bus.
    explicit GameSettings(SoloGameSettings& soloSettings);
    ~GameSettings();
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    const GameSettingsState& State() const { return _state; }
    /// Whether the bone views show coloured pips; they read it when they are styled.
    bool ColoredPips() const { return _coloredPips; }

    /// Raised with the new settings every time they are applied.
    Kavelo::Event<const GameSettingsState&> OnStateUpdated;

    /// A change made by the player in the module: applied, then sent to the host.
    void UpdateState(const GameSettingsChange& change);
    /// Applies the solo edition's stored settings; the state and its event stay as they are.
    void InitSoloSettings();

    /// Follows the settings that the host sends; nothing in the solo edition.
    void Start();
    void Dispose();

private:
    void SyncState();
    void SendState();
    void OnIncomingSettings(const IncomingGameSettingsState& incoming);

    GameSettingsRepository* _repository = nullptr;
    SoloGameSettings* _soloSettings = nullptr;
    GameSettingsState _state = GameSettingsState::GetDefault();
    /// Coloured until settings are first applied, whatever the default theme says.
    bool _coloredPips = true;
    Subscription _incoming;
};

} // namespace Kavelo
