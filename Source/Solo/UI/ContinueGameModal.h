#pragma once

#include "Solo/UI/GenericModal.h"

namespace Kavelo {

class SoloGameManager;
class SoloSavedGameManager;

/// Offers to play on with the saved game when the options page opens, or to throw it away.
class ContinueGameModal final : public GenericModal {
public:
    void SetDependencies(SoloGameManager& soloGameManager, SoloSavedGameManager& soloSavedGameManager);

    /// Opens when there is a saved game that can be played on; an unreadable one counts as none.
    void CheckShowContinueGameModal();
    void OnContinueGameClicked();
    void OnDeleteGameClicked();

private:
    SoloGameManager* _soloGameManager = nullptr;
    SoloSavedGameManager* _soloSavedGameManager = nullptr;
};

} // namespace Kavelo
