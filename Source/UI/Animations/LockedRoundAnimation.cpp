/*
 * Reveals both hands side by side, then names the scorer if there are points and a modal, and
 * counts up the final score. Each reveal sets its flag and calls HandRevealed, which goes on only
 * at the second call.
 */
#include "UI/Animations/LockedRoundAnimation.h"

#include "UI/Animations/OverlayViews.h"

namespace Kavelo {

void LockedRoundAnimation::Animate()
{
    _lockedRoundAnimationCompleted = [this] { Complete(); };
    RevealPlayerHand([this] {
        _playerFinishedSequenceAnimation = true;
        HandRevealed();
    });
    RevealOpponentHand([this] {
        _opponentFinishedSequenceAnimation = true;
        HandRevealed();
    });
}

void LockedRoundAnimation::HandRevealed()
{
    if (!_playerFinishedSequenceAnimation || !_opponentFinishedSequenceAnimation || Canceled())
        return;
    IWhoScoredModal* modal = OverlayOf(*_gameViewRefs, &TableOverlays::WhoScored);
    if (Snapshot()->MostRecentScore <= 0 || !modal) {
        AnimateFinalScore(_lockedRoundAnimationCompleted);
        return;
    }
    // Subscribed before Show, so the end of the show clip cannot be missed. Only that event leads
    // on to the score.
    _modalShown = modal->ShowCompleted().Subscribe(WhileRunning([this] { ShowWhoScored(); }));
    modal->SetWhoScoredName(_scoringPlayerName);
    _modalAnimationTriggered = true;
    modal->Show();
}

void LockedRoundAnimation::ShowWhoScored()
{
    // Dropped inside its own raise: the event allows it, and a later hide clip must not score again.
    _modalShown = {};
    AnimateFinalScore(_lockedRoundAnimationCompleted);
}

// Hides the modal even if it was not shown yet; the subscription is dropped only once it was
// triggered.
void LockedRoundAnimation::OnCancel()
{
    EndRoundAnimation::OnCancel();
    if (auto modal = OverlayOf(*_gameViewRefs, &TableOverlays::WhoScored))
        modal->Hide();
    if (_modalAnimationTriggered)
        _modalShown = {};
}

} // namespace Kavelo
