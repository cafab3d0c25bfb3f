#pragma once

#include "Game/Bone.h"

#include <string>

namespace Kavelo {

/// One open end of the board: the pip value that the next bone must match, and the bone lying there
/// (the spinner itself while the end is still on the centre).
struct Head {
    int Value = 0;
    Kavelo::Bone Bone;

    constexpr Head() = default;
    constexpr Head(int value, Kavelo::Bone bone) : Value(value), Bone(bone) { }

    /// Both halves when the end is a double, else the open value: what the end adds to the count.
    constexpr int ValueTotal() const { return Bone.IsDouble() ? Bone.ValueTotal() : Value; }

    constexpr bool operator==(const Head& other) const = default;

    std::size_t Hash() const
    {
        return static_cast<std::size_t>(Value + 49 * Bone.TopValue() + 7 * Bone.BottomValue());
    }

    /// "Value:{value} Bone:{key}".
    std::string ToString() const;
};

} // namespace Kavelo
