/*
 * Completes through a callback handed to the modal, or at once when there is no modal to wait for.
 */
#include "UI/Animations/ShowGameOverAnimation.h"

#include "UI/Animations/OverlayViews.h"

namespace Kavelo {

void ShowGameOverAnimation::Run(GameViewRefs& refs)
{
    IGameOverDisplay* modal = OverlayOf(refs, &TableOverlays::GameOver);
    if (!modal) {
        Complete();
        return;
    }
    modal->Show([this, alive = _life.Watch()] {
        if (!alive.expired())
            Complete();
    });
}

} // namespace Kavelo
