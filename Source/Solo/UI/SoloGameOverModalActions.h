#pragma once

#include "UI/Modals/GameOverModalActions.h"

namespace Kavelo {

class SoloGameManager;

/// The game-over modal's actions in the solo edition: only the rematch, which starts a new game
/// against the computer in place of the finished one. The blitz and decline buttons mean nothing
/// without another player, so they are put away.
class SoloGameOverModalActions final : public GameOverModalActions {
public:
    using GameOverModalActions::GameOverModalActions;

    void SetDependencies(
        CurrentMatch& currentMatch, IMatchActions& matchActions, SoloGameManager& soloGameManager);

    /// Ignored within a second of the last accepted tap.
    void HandleRematch();

protected:
    void BindButtons() override;

private:
    SoloGameManager* _soloGameManager = nullptr;
};

} // namespace Kavelo
