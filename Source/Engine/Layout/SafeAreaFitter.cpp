/*
 * Pins its node's anchors to the stage's safe area, on enabling and after each screen change.
 */
#include "Engine/Layout/SafeAreaFitter.h"

#include "Engine/Scene/Node.h"
#include "Engine/Scene/Stage.h"

namespace Kavelo {

void SafeAreaFitter::OnEnable()
{
    if (auto stage = GetStage()) {
        _screenChanged = stage->ScreenChanged.Subscribe([this] { Fit(); });
        // The subscription reports later changes only, so the first fit is made here.
        Fit();
    }
}

void SafeAreaFitter::Fit()
{
    auto stage = GetStage();
    if (!stage)
        return;
    Vec2 canvas = stage->CanvasSize();
    if (canvas.x <= 0 || canvas.y <= 0)
        return;
    Rect safe = stage->SafeArea();
    Node& node = Owner();
    // Anchors are shares of the canvas: 50 to 950 of 1000 becomes 0.05 to 0.95.
    node.SetAnchors(safe.Min() / canvas, safe.Max() / canvas);
    node.SetAnchoredPosition({0, 0});
    node.SetSizeDelta({0, 0});
}

} // namespace Kavelo
