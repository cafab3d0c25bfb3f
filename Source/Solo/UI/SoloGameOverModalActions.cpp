/*
 * Replaces the button binding of the shared game-over modal, so that a rematch tap goes straight
 * to SoloGameManager and then hides the modal.
 */
#include "Solo/UI/SoloGameOverModalActions.h"

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Solo/SoloGameManager.h"

namespace Kavelo {

void SoloGameOverModalActions::SetDependencies(
    CurrentMatch& currentMatch, IMatchActions& matchActions, SoloGameManager& soloGameManager)
{
    // Stored before the base call, so that anything the base starts finds the manager set.
    _soloGameManager = &soloGameManager;
    GameOverModalActions::SetDependencies(currentMatch, matchActions);
}

void SoloGameOverModalActions::BindButtons()
{
    if (auto button = RematchButton())
        ButtonListeners() += button->Clicked.Subscribe([this] { HandleRematch(); });
    for (auto button : {BlitzRematchButton(), DeclineButton()})
        if (button)
            button->Owner().SetActive(false);
}

void SoloGameOverModalActions::HandleRematch()
{
    // The manager is tested first, so a tap without one never reaches AcceptTap.
    if (!_soloGameManager || !AcceptTap())
        return;
    _soloGameManager->Rematch();
    Hide();
}

} // namespace Kavelo
