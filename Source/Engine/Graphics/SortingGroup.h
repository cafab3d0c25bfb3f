#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Kavelo {

/// Puts a subtree on a sorting layer at an order, wherever it hangs in the tree: a dragged bone above
/// the board, a hand's squeezed bones behind the others.
class SortingGroup : public Component {
public:
    explicit SortingGroup(std::string layer = "Default", int order = 0)
        : Component(ComponentKind::SortingGroup), _layer(std::move(layer)), _order(order)
    {
    }

    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer)
    {
        _layer = std::move(layer);
        MarkDirty();
    }
    int Order() const { return _order; }
    void SetOrder(int order)
    {
        _order = order;
        MarkDirty();
    }

private:
    std::string _layer;
    int _order;
};

} // namespace Kavelo
