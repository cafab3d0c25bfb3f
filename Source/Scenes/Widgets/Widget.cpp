/*
 * Creates sized nodes and hands them to a parent. Mounting empties the widget, so each can be
 * mounted only once.
 */
#include "Scenes/Widgets/Widget.h"

namespace Kavelo {

Widget Box(std::string name, Vec2 size)
{
    auto node = std::make_unique<Node>(std::move(name));
    node->SetSize(size);
    return node;
}

Node& Mount(Node& parent, const Widget& widget)
{
    return parent.AddChild(widget.Release());
}

} // namespace Kavelo
