#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"
#include "Runtime/Subscription.h"

namespace Kavelo {

class Node;

/// Lays its children out in rows of a few, left to right and top down, each at the cell size: the
/// buttons of user names, which the sign-in page makes afresh each time it opens. While there are
/// none, the note that stands in for them shows instead.
class NameGrid : public Component {
public:
    NameGrid(int columns, Vec2 cell, float gap, Node* emptyNote);

    void Arrange();

protected:
    void OnEnable() override;
    void OnDisable() override { _frame.Dispose(); }

private:
    int _columns;
    Vec2 _cell;
    float _gap;
    WeakRef<Node> _emptyNote;
    Subscription _frame;
};

} // namespace Kavelo
