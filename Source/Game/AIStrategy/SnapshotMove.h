#pragma once

#include "Game/AIStrategy/BoardSnapshot.h"
#include "Game/Bone.h"

#include <optional>
#include <string>

namespace Kavelo {

/// One move of the search: a bone laid on an end (no end for the opening of a round), and the value
/// the search gave it.
struct SnapshotMove {
    Kavelo::Bone Bone;
    std::optional<SnapshotHead> Head;
    int Value = 0;

    /// "Bone:{key} Head:{head} Value:{value}".
    std::string ToString() const
    {
        return "Bone:" + Bone.Key() + " Head:" + (Head ? Head->Head.ToString() : std::string()) +
            " Value:" + std::to_string(Value);
    }
};

} // namespace Kavelo
