#pragma once

namespace Kavelo {

/// Which way a bone's top half (its larger value) points on the table.
enum class Orientation { TopUp = 0, TopRight = 1, TopDown = 2, TopLeft = 3 };

/// The bone's z rotation in degrees (counter-clockwise, y up) for each way its top can point.
constexpr float RotationForOrientation(Orientation orientation)
{
    switch (orientation) {
    case Orientation::TopRight:
        return 270;
    case Orientation::TopDown:
        return 180;
    case Orientation::TopLeft:
        return 90;
    default:
        return 0;
    }
}

/// Lying across the table's width: the top points right or left.
constexpr bool IsEastWest(Orientation orientation)
{
    return orientation == Orientation::TopRight || orientation == Orientation::TopLeft;
}

} // namespace Kavelo
