/*
 * Lays children out in one line at every layout phase and sizes the node to fit them. The parent's
 * shape picks the direction, since the node's own size is a result of it.
 */
#include "Scenes/Widgets/Flow.h"

#include "Runtime/MainLoop.h"

#include <algorithm>

namespace Kavelo {

void FlowLayout::OnEnable()
{
    Arrange();
    if (auto loop = MainLoop::TryCurrent())
        _frame = loop->OnFrame(FramePhase::Layout, [this] { Arrange(); });
}

void FlowLayout::Arrange()
{
    Node& node = Owner();
    const Node* parent = node.Parent();
    // A square parent gets a column, as does a node without a parent.
    const bool row = parent && parent->Size().x > parent->Size().y;
    float along = 0;
    float across = 0;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        const Vec2 size = node.Child(i).Size() * node.Child(i).Scale();
        // Gaps stand only between children: 100 and 50 with a gap of 10 make 160.
        along += (row ? size.x : size.y) + (i > 0 ? _gap : 0);
        across = std::max(across, row ? size.y : size.x);
    }
    const Vec2 total = row ? Vec2 {along, across} : Vec2 {across, along};
    if (node.Size() != total)
        node.SetSize(total);
    // In that row, with centred pivots, the first child lands at 0 + 50 - 80 = -30 and the second
    // at 110 + 25 - 80 = 55.
    float cursor = 0;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        const Vec2 size = child.Size() * child.Scale();
        // From the node's centre to the child's pivot; a column runs downwards.
        const Vec2 at = row
            ? Vec2 {cursor + size.x * child.Pivot().x - along / 2, (child.Pivot().y - 0.5f) * size.y}
            : Vec2 {(child.Pivot().x - 0.5f) * size.x, along / 2 - cursor - size.y * (1 - child.Pivot().y)};
        child.SetAnchor({0.5f, 0.5f});
        if (child.AnchoredPosition() != at)
            child.SetAnchoredPosition(at);
        cursor += (row ? size.x : size.y) + _gap;
    }
}

Widget Flow(float gap, Children children)
{
    Widget flow = Box("Flow", {0, 0});
    for (const Widget& child : children)
        Mount(*flow, child);
    // The layout comes after the children, so its first pass can find them all.
    flow->AddComponent<FlowLayout>(gap);
    return flow;
}

} // namespace Kavelo
