/*
 * Gathers the footer measurements and the chat's availability at the moment of the call and hands
 * them to the repository with the caller's flags and reply id; nothing is kept between calls.
 */
#include "Flow/Actions/GameUIMessager.h"

#include "Match/Blocs/CurrentMatch.h"
#include "Match/Screens/GameUIRepository.h"
#include "Models/MatchExtensions.h"
#include "UI/Helpers/NextGameCellPositioner.h"
#include "UI/Views/GameViewRefs.h"

namespace Kavelo {

GameUIMessager::GameUIMessager(
    CurrentMatch& currentMatch, GameUIRepository& gameUIRepository, GameViewRefs& gameViewRefs)
    : _currentMatch(currentMatch), _gameUIRepository(gameUIRepository), _gameViewRefs(gameViewRefs)
{
}

void GameUIMessager::SendUpdate(
    bool showNextGameCell, bool showInterstitial, bool showRateUs, const std::string& replyId)
{
    // Without the positioner the scene has no footer to measure; the host then keeps its own layout.
    Option<float> footerRatio;
    Option<float> messagingRatio;
    if (const auto* positioner = _gameViewRefs.NextGameCellPositioner()) {
        footerRatio = positioner->GetGameFooterHeightRatio();
        messagingRatio = positioner->GetMessagingButtonsHeightRatio();
    }
    const bool chatAvailable = MatchExtensions::HasNonMutedMultiplayerOpponent(_currentMatch.Match());
    // The flags go out in another order than they came in: the interstitial stands before the
    // next-game cell, and swapping two bools would still compile.
    _gameUIRepository.UpdateNextGameCell(false, false, footerRatio, chatAvailable, messagingRatio,
        showInterstitial, showNextGameCell, showRateUs, replyId);
}

} // namespace Kavelo
