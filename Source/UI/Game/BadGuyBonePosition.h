#pragma once

#include "Engine/Math/Vector.h"

namespace Kavelo {

/// Where the opponent's face-down bones lie, relative to the opponent's hand: one centred row while
/// the hand is short, rows of seven from the left edge once it holds seven or more.
class BadGuyBonePosition {
public:
    static float GetXPosition(int index, int count, Vec2 handSize);
    static Vec2 PositionInHand(int index, int count, Vec2 handSize);
    /// Below the hand: where a bone flying into the hand comes from.
    static Vec2 PositionForAnimatingToHand(int index, int count, Vec2 handSize);
    /// Lifted out of the hand: where a played bone shows itself before it flies to the board.
    static Vec2 PositionForAnimatingOutOfHand(int index, int count, Vec2 handSize);
};

} // namespace Kavelo
