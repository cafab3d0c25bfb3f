#pragma once

#include "Engine/Math/Vector.h"

namespace Kavelo {

/// The fourteen slots of the boneyard, two rows of seven, relative to the boneyard's parent.
class BoneyardBonePosition {
public:
    /// The origin for an index outside the slots.
    static Vec2 PositionForBoneAtIndex(int index);
};

} // namespace Kavelo
