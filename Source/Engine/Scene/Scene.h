#pragma once

#include "Engine/Scene/Node.h"

#include <string>

namespace Kavelo {

/// A named subtree that is loaded beside the others and unloaded as one: its root fills the canvas.
class Scene {
public:
    Scene(std::string name, Node& root) : _name(std::move(name)), _root(root.Ref()) { }
    const std::string& Name() const { return _name; }
    /// Null once the scene is unloaded.
    Node* Root() const { return _root.Get(); }

private:
    std::string _name;
    WeakRef<Node> _root;
};

} // namespace Kavelo
