#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <string_view>

namespace Kavelo {

/// Where a bone lies on the board: one of the four arms, the centre, or nowhere.
enum class BranchSide { North = 0, East = 1, South = 2, West = 3, Spinner = 4, None = 5 };
BOOST_DESCRIBE_ENUM(BranchSide, North, East, South, West, Spinner, None)

/// The name of a side as diagnostics print it ("West").
std::string_view BranchSideName(BranchSide side);

/// The four arms in the order of every walk over the board; ties go to the earliest side.
inline constexpr std::array<BranchSide, 4> BranchSidesInOrder {
    BranchSide::West, BranchSide::East, BranchSide::North, BranchSide::South};

/// Whether the side is one of the four arms.
constexpr bool IsArm(BranchSide side)
{
    return side == BranchSide::North || side == BranchSide::East || side == BranchSide::South ||
        side == BranchSide::West;
}

/// North and South swap, East and West swap; the centre and nowhere stay.
constexpr BranchSide OppositeBranchSide(BranchSide side)
{
    switch (side) {
    case BranchSide::North:
        return BranchSide::South;
    case BranchSide::South:
        return BranchSide::North;
    case BranchSide::East:
        return BranchSide::West;
    case BranchSide::West:
        return BranchSide::East;
    default:
        return side;
    }
}

} // namespace Kavelo
