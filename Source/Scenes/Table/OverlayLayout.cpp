/*
 * Sizes a card to the active children of its column and plays a prompt's entrance. Both components
 * act once directly in OnEnable, then go on through a main-loop callback that OnDisable disposes.
 * Without a loop the fit stays as first made and the entrance jumps to its end.
 */
#include "Scenes/Table/OverlayLayout.h"

#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Layout/LayoutGroup.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tweens/Ease.h"
#include "Runtime/MainLoop.h"
#include "Scenes/Theme/Theme.h"

#include <algorithm>
#include <glm/common.hpp>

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
    // Gaps lie only between shown rows, and max keeps an empty column from subtracting one. Three
    // rows of 100 with gap 20 and padding 30 give 300 + 40 + 60 = 400.
    height += float(std::max(shown - 1, 0)) * _gap + 2 * _padding;
    Node& node = Owner();
    if (node.Size().y != height)
        node.SetSize({node.Size().x, height});
}

void EaseInOnShow::OnEnable()
{
    _elapsed = 0;
    Apply(0);
    if (auto loop = MainLoop::TryCurrent())
        _frame = loop->OnFrame(FramePhase::Tweens, [this] { Step(); });
    else
        Apply(1);
}

void EaseInOnShow::Step()
{
    const auto* loop = MainLoop::TryCurrent();
    _elapsed += loop ? loop->RealDeltaTime().count() : Theme::PanelDuration + _delay;
    // During the delay the quotient is negative and clamps to 0, so the card stays clear while the
    // time already counts.
    const double progress = std::clamp((_elapsed - _delay) / Theme::PanelDuration, 0.0, 1.0);
    Apply(float(progress));
    if (progress >= 1)
        _frame.Dispose();
}

void EaseInOnShow::Apply(float progress)
{
    if (auto group = Owner().GetComponent<CanvasGroup>())
        group->SetAlpha(Evaluate(Ease::OutCubic, progress));
    if (auto card = _card.Get()) {
        const float scale = glm::mix(Theme::PanelEnterScale, 1.0f, Evaluate(Ease::OutBack, progress));
        card->SetScale({scale, scale});
    }
}

} // namespace Kavelo
