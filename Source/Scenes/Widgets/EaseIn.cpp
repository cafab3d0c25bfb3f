/*
 * Eases a node in by scale and its nearest canvas group by alpha, then out again before destroying
 * the node.
 */
#include "Scenes/Widgets/EaseIn.h"

#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tweens/PropertyTweens.h"
#include "Scenes/Theme/Theme.h"

namespace Kavelo {

void EaseIn::Start()
{
    Node& node = Owner();
    const Vec2 size = node.Scale();
    // The built scale is the target: a node built at 2 with an entry scale of 0.9 grows from 1.8
    // to 2.
    node.SetScale(size * Theme::PanelEnterScale);
    TweenScale(node, size, _duration)->SetEase(Ease::OutBack);
    if (auto group = node.GetComponentInParent<CanvasGroup>()) {
        group->SetAlpha(0);
        auto fade = TweenAlpha(*group, 1, _duration);
        fade->SetEase(Ease::OutCubic);
        // The wait starts when the fade ends, so 0.2 seconds of fade and a wait of 2 start the
        // leaving at 2.2.
        if (_leaveAfter > 0)
            fade->OnComplete([this, group] {
                // A still tween: it waits out the time shown and then sends the node away.
                TweenAlpha(*group, 1, 0)->SetDelay(_leaveAfter).OnComplete([this] { Leave(); });
            });
    }
}

void EaseIn::Leave()
{
    if (_leaving)
        return;
    _leaving = true;
    Node& node = Owner();
    KillTweens(node);
    TweenScale(node, node.Scale() * Theme::PanelEnterScale, _duration)->SetEase(Ease::InCubic);
    auto group = node.GetComponentInParent<CanvasGroup>();
    if (!group) {
        node.Destroy();
        return;
    }
    // A fade still rising would write the same alpha as the one below.
    KillTweens(group->Owner());
    TweenAlpha(*group, 0, _duration)->SetEase(Ease::InCubic).OnComplete([this] { Owner().Destroy(); });
}

} // namespace Kavelo
