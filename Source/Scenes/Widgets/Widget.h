#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Node.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace Kavelo {

/// A subtree built by a widget function and not yet placed under a parent. It can stand in a braced
/// list of children, which is why it hands its node over from a const reference.
class Widget {
public:
    Widget(std::unique_ptr<Node> node) : _node(std::move(node)) { }

    Node& operator*() const { return *_node; }
    Node* operator->() const { return _node.get(); }
    std::unique_ptr<Node> Release() const { return std::move(_node); }

private:
    mutable std::unique_ptr<Node> _node;
};

using Children = std::initializer_list<Widget>;

/// A new node of a fixed size, centred on its parent until a layout places it.
Widget Box(std::string name, Vec2 size);

/// Places the widget under the parent and returns its node.
Node& Mount(Node& parent, const Widget& widget);

} // namespace Kavelo
