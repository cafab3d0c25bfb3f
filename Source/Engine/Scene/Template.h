#pragma once

#include "Engine/Scene/Node.h"

#include <functional>
#include <memory>

namespace Kavelo {

/// A recipe for a subtree that can be made any number of times: a cell of a match list, a toast,
/// an emote.
class Template {
public:
    using Builder = std::function<void(Node& root)>;

    Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) { }

    /// A new copy under the parent, built before it joins the parent so that its components see the
    /// whole subtree when they are enabled there.
    Node& Instantiate(Node& parent) const
    {
        auto root = std::make_unique<Node>(_name);
        _build(*root);
        return parent.AddChild(std::move(root));
    }
    std::unique_ptr<Node> Instantiate() const
    {
        auto root = std::make_unique<Node>(_name);
        _build(*root);
        return root;
    }

private:
    std::string _name;
    Builder _build;
};

} // namespace Kavelo
