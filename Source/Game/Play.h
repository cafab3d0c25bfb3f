#pragma once

#include "Game/Bone.h"
#include "Game/BranchSide.h"

namespace Kavelo {

/// A candidate move: a bone laid on one side (Spinner for the opening move of a round), and the points
/// it would score.
struct Play {
    Kavelo::Bone Bone;
    Kavelo::BranchSide BranchSide = BranchSide::None;
    int Score = 0;

    constexpr Play() = default;
    constexpr Play(Kavelo::Bone bone, Kavelo::BranchSide branchSide) : Bone(bone), BranchSide(branchSide) { }

    constexpr bool operator==(const Play& other) const = default;
};

} // namespace Kavelo
