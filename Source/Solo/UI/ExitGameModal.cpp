/*
 * Confirms leaving a solo game: the exit goes to SoloGameManager before the modal closes. The
 * multiplayer button opens the link through GenericModal and then records it under the same
 * BridgeSource, if analytics were set.
 */
#include "Solo/UI/ExitGameModal.h"

#include "Services/Analytics/AnalyticsKey.h"
#include "Services/Analytics/IAnalytics.h"
#include "Solo/SoloGameManager.h"

namespace Kavelo {

void ExitGameModal::SetDependencies(SoloGameManager& soloGameManager, IAnalytics& analytics)
{
    _soloGameManager = &soloGameManager;
    _analytics = &analytics;
    OnDependenciesSet();
}

void ExitGameModal::OnExitGameClicked()
{
    if (_soloGameManager)
        _soloGameManager->ExitGame();
    CloseModal();
}

void ExitGameModal::OnMultiplayerClicked()
{
    GenericModal::OnMultiplayerClicked(BridgeSource);
    if (_analytics)
        _analytics->TrackEvent(AnalyticsKey::SoloGetMultiplayer, AnalyticsParam::BridgeSource, BridgeSource);
}

} // namespace Kavelo
