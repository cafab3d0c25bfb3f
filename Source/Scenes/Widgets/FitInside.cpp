/*
 * Refits the node's children on enabling and at every layout phase until disabled.
 */
#include "Scenes/Widgets/FitInside.h"

#include "Engine/Scene/Node.h"
#include "Runtime/MainLoop.h"

#include <algorithm>

namespace Kavelo {

void FitInside::OnEnable()
{
    Fit();
    if (auto loop = MainLoop::TryCurrent())
        _frame = loop->OnFrame(FramePhase::Layout, [this] { Fit(); });
}

void FitInside::Fit()
{
    Node& node = Owner();
    const Vec2 room = node.Size();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        const Vec2 size = child.Size();
        // A child without a size would divide by zero.
        if (size.x <= 0 || size.y <= 0)
            continue;
        // A child of 400 by 400 in a room of 300 by 400 gets 0.75. The size read is unscaled, so
        // repeated fits agree.
        const float scale = std::min({1.0f, room.x / size.x, room.y / size.y});
        child.SetAnchor({0.5f, 0.5f});
        child.SetAnchoredPosition(
            {(child.Pivot().x - 0.5f) * size.x * scale, (child.Pivot().y - 0.5f) * size.y * scale});
        if (child.Scale() != Vec2 {scale, scale})
            child.SetScale(scale);
    }
}

} // namespace Kavelo
