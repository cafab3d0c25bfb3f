/*
 * Drops the node's running tweens, then fades its canvas group from clear to full; without a group
 * it does nothing.
 */
#include "Scenes/Developer/PageFade.h"

#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tweens/PropertyTweens.h"

namespace Kavelo {

void PageFade::OnEnable()
{
    auto group = Owner().GetComponent<CanvasGroup>();
    if (!group)
        return;
    KillTweens(Owner());
    group->SetAlpha(0);
    TweenAlpha(*group, 1, _duration)->SetEase(Ease::OutCubic);
}

} // namespace Kavelo
