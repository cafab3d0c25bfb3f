#pragma once

#include "Game/BoneList.h"

namespace Kavelo {

/// One side of a game: the hand and the score.
struct GamePlayer {
    BoneList Bones;
    int Score = 0;

    bool operator==(const GamePlayer& other) const = default;
};

} // namespace Kavelo
