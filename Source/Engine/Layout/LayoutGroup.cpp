/*
 * Places the active children one after another along an axis. Arrange first sums their scaled
 * lengths and the gaps, then optionally resizes the node to fit, and finally walks a cursor
 * through the children. It runs in each layout phase while the component is enabled, so changed
 * options or sizes take effect without a notification.
 */
#include "Engine/Layout/LayoutGroup.h"

#include "Engine/Scene/Node.h"
#include "Runtime/MainLoop.h"

#include <vector>

namespace Kavelo {

void LayoutGroup::OnEnable()
{
    // Without a main loop nothing is subscribed, and Arrange runs only when called directly.
    if (auto loop = MainLoop::TryCurrent())
        _frame = loop->OnFrame(FramePhase::Layout, [this] { Arrange(); });
}

void LayoutGroup::Arrange()
{
    Node& node = Owner();
    std::vector<Node*> children;
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (node.Child(i).ActiveSelf())
            children.push_back(&node.Child(i));

    bool row = _axis == Axis::Row;
    const Insets& padding = _options.Padding;
    Vec2 size = node.Size();
    float along = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 childSize = children[i]->Size() * children[i]->Scale();
        along += (row ? childSize.x : childSize.y) + (i > 0 ? _options.Gap : 0);
    }
    float startPad = row ? padding.Left : padding.Top;
    float endPad = row ? padding.Right : padding.Bottom;
    if (_options.FitContent) {
        float length = along + startPad + endPad;
        node.SetSize(row ? Vec2 {length, size.y} : Vec2 {size.x, length});
        size = node.Size();
    }
    // In a row 300 wide with padding 10, two children of 100 and a gap of 20, room is 60. The
    // cursor then starts at 10, 40 or 70 for start, centre or end.
    float room = (row ? size.x : size.y) - startPad - endPad - along;
    float cursor = startPad +
        (_options.Justify == Cross::Center       ? room / 2
                : _options.Justify == Cross::End ? room
                                                 : 0);
    float crossRoom = row ? size.y - padding.Top - padding.Bottom : size.x - padding.Left - padding.Right;

    for (Node* child : children) {
        // Each child hangs from the node's top left corner, so that a column runs downwards.
        child->SetAnchor({0, 1});
        Vec2 scale = child->Scale();
        if (_options.Align == Cross::Stretch) {
            Vec2 own = child->Size();
            // Dividing by the scale makes the scaled size fill the room: 100 at scale 2 needs a
            // size of 50.
            child->SetSize(row ? Vec2 {own.x, crossRoom / scale.y} : Vec2 {crossRoom / scale.x, own.y});
        }
        Vec2 childSize = child->Size() * scale;
        Vec2 pivot = child->Pivot();
        float crossLength = row ? childSize.y : childSize.x;
        float crossStart = row ? padding.Top : padding.Left;
        float crossAt = crossStart +
            (_options.Align == Cross::Center       ? (crossRoom - crossLength) / 2
                    : _options.Align == Cross::End ? crossRoom - crossLength
                                                   : 0);
        // From the top left corner to the child's pivot.
        Vec2 offset = row ? Vec2 {cursor + childSize.x * pivot.x, -(crossAt + childSize.y * (1 - pivot.y))}
                          : Vec2 {crossAt + childSize.x * pivot.x, -(cursor + childSize.y * (1 - pivot.y))};
        // The y offset is negative because y points up from the top anchor. A height of 40 with
        // pivot 0.25, placed 10 down, gives -40.
        child->SetAnchoredPosition(offset);
        cursor += (row ? childSize.x : childSize.y) + _options.Gap;
    }
}

} // namespace Kavelo
