/*
 * Routes the modal's two answers to the solo managers, either playing the saved game on or
 * deleting it, and closes after each. Until SetDependencies has run, the check opens nothing and
 * the answers only close the modal.
 */
#include "Solo/UI/ContinueGameModal.h"

#include "Match/Solo/SoloSavedGameManager.h"
#include "Solo/SoloGameManager.h"

namespace Kavelo {

void ContinueGameModal::SetDependencies(
    SoloGameManager& soloGameManager, SoloSavedGameManager& soloSavedGameManager)
{
    _soloGameManager = &soloGameManager;
    _soloSavedGameManager = &soloSavedGameManager;
    OnDependenciesSet();
}

void ContinueGameModal::CheckShowContinueGameModal()
{
    if (_soloGameManager && _soloGameManager->HasContinuableGame())
        OpenModal();
}

void ContinueGameModal::OnContinueGameClicked()
{
    if (_soloGameManager)
        _soloGameManager->ContinueGame();
    CloseModal();
}

void ContinueGameModal::OnDeleteGameClicked()
{
    if (_soloSavedGameManager)
        _soloSavedGameManager->DeleteSavedGame();
    CloseModal();
}

} // namespace Kavelo
