#pragma once

#include "Engine/Scene/Component.h"

namespace Kavelo {

/// Clips everything below the node to the node's rectangle (its bounding box on the screen): the
/// viewport of a scroll view, a panel of names.
class RectMask : public Component {
public:
    RectMask() : Component(ComponentKind::RectMask) { }
};

} // namespace Kavelo
