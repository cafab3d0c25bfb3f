/*
 * Starts the panel's clip and completes when the panel reports its end.
 */
#include "UI/Animations/ShowBoneyardAnimation.h"

#include "UI/Game/BoneyardView.h"
#include "UI/Views/GameViewRefs.h"

namespace Kavelo {

void ShowBoneyardAnimation::Run(GameViewRefs& refs)
{
    _boneyardView = refs.BoneyardView();
    // A panel already in the wanted state gets no clip, so waiting for its end could hold up the
    // queue.
    if (!_boneyardView || _boneyardView->IsShowing() == _shouldShowBoneyard) {
        Complete();
        return;
    }
    _clipEnded = _boneyardView->AnimationCompleted.Subscribe([this] { Complete(); });
    if (_shouldShowBoneyard)
        _boneyardView->Show();
    else
        _boneyardView->Hide();
}

} // namespace Kavelo
