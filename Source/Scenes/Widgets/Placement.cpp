/*
 * Creates child nodes already laid out in their parent: at a point, inset from its four sides, or
 * as a strip along one edge.
 */
#include "Scenes/Widgets/Placement.h"

#include "Engine/Scene/Node.h"

namespace Kavelo {

Node& Place(Node& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size)
{
    Node& node = parent.CreateChild(std::move(name));
    node.SetAnchor(anchor);
    node.SetPivot(pivot);
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(size);
    return node;
}

Node& Inset(Node& parent, std::string name, float left, float bottom, float right, float top)
{
    Node& node = parent.CreateChild(std::move(name));
    node.Stretch();
    // On a stretched node the size is a difference from the parent's. With left 10 and right 30 it
    // is 40 narrower and moves 10 to the left, which leaves exactly those two gaps.
    node.SetSizeDelta({-(left + right), -(bottom + top)});
    node.SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
    return node;
}

Node& Band(Node& parent, std::string name, bool fromTop, float offset, float height, float sideInset)
{
    Node& node = parent.CreateChild(std::move(name));
    const float y = fromTop ? 1 : 0;
    node.SetAnchors({0, y}, {1, y});
    node.SetPivot({0.5f, y});
    node.SetSizeDelta({-2 * sideInset, height});
    // Positive y points up, so a distance from the top is negative.
    node.SetAnchoredPosition({0, fromTop ? -offset : offset});
    return node;
}

} // namespace Kavelo
