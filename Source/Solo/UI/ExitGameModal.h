#pragma once

#include "Solo/UI/GenericModal.h"

namespace Kavelo {

class IAnalytics;
class SoloGameManager;

/// Asks before leaving a game for the main menu; the game stays saved and can be continued.
class ExitGameModal final : public GenericModal {
public:
    /// Where the multiplayer link was opened from, for the link and the analytics.
    static constexpr std::string_view BridgeSource = "ExitGameModal";

    void SetDependencies(SoloGameManager& soloGameManager, IAnalytics& analytics);

    /// Leaves the game and closes.
    void OnExitGameClicked();
    void OnMultiplayerClicked();

private:
    SoloGameManager* _soloGameManager = nullptr;
    IAnalytics* _analytics = nullptr;
};

} // namespace Kavelo
