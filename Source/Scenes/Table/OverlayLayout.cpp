#include "Scenes/Table/OverlayLayout.h"

#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Layout/LayoutGroup.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tweens/PropertyTweens.h"
#include "Runtime/MainLoop.h"
#include "Scenes/Theme/Theme.h"

#include <algorithm>

namespace Kavelo {

void FitToColumn::OnEnable()
{
    Fit();
    if (auto loop = MainLoop::TryCurrent())
        _frame = loop->OnFrame(FramePhase::Layout, [this] { Fit(); });
}

void FitToColumn::Fit()
{
    auto column = _column.Get();
    if (!column)
        return;
    float height = 0;
    int shown = 0;
    for (size_t i = 0; i < column->ChildCount(); ++i) {
        const Node& child = column->Child(i);
        if (!child.ActiveSelf())
            continue;
        height += child.Size().y * child.Scale().y;
        ++shown;
    }
    height += float(std::max(shown - 1, 0)) * _gap + 2 * _padding;
    Node& node = Owner();
    if (node.Size().y != height)
        node.SetSize({node.Size().x, height});
}

void EaseInOnShow::OnEnable()
{
    Node& node = Owner();
    if (auto group = node.GetComponent<CanvasGroup>()) {
        KillTweens(node);
        group->SetAlpha(0);
        TweenAlpha(*group, 1, Theme::PanelDuration)->SetEase(Ease::OutCubic);
    }
    if (auto card = _card.Get()) {
        KillTweens(*card);
        card->SetScale(Theme::PanelEnterScale);
        TweenScale(*card, {1, 1}, Theme::PanelDuration)->SetEase(Ease::OutBack);
    }
}

} // namespace Kavelo
