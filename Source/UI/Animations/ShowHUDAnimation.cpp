/*
 * Switches the display and completes at once, without waiting for it to appear or go.
 */
#include "UI/Animations/ShowHUDAnimation.h"

#include "UI/Animations/OverlayViews.h"

namespace Kavelo {

void ShowHUDAnimation::Run(GameViewRefs& refs)
{
    if (auto hud = OverlayOf(refs, &TableOverlays::MatchHud)) {
        if (_shouldShowHUD)
            hud->Show();
        else
            hud->Hide();
    }
    Complete();
}

} // namespace Kavelo
