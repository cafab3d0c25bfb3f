#pragma once

#include "Engine/Math/Rect.h"
#include "Game/BoneList.h"
#include "Game/BranchSide.h"
#include "UI/Game/Orientation.h"

#include <array>

namespace Kavelo {

class Bone;
class BoneViews;
class GameData;

/// The direction in which an arm of the board grows.
enum class DominoDirection { Up = 0, Right = 1, Down = 2, Left = 3 };

/// Decides where every bone of the board lies and how it is turned. The first bone sits at the
/// centre; each arm grows outwards in its own direction and, when it would leave its share of the
/// table, coils by left turns into a spiral. When an arm does not fit, its share grows a bone width at
/// a time and the whole board is laid out again. The result goes into the views' scratch position and
/// orientation, which the layout animation then moves the bones to.
class BoardLayout {
public:
    /// The limits of the board area in bone widths from the centre, towards North, East, South, West.
    struct BranchFloat {
        float n = 0;
        float e = 0;
        float s = 0;
        float w = 0;
        bool operator==(const BranchFloat&) const = default;
    };

    /// The limits to start from and how far each may grow, for arms of these lengths (by side number).
    struct Limits {
        BranchFloat Start;
        std::array<int, 4> HighestMinimum {};
        std::array<int, 4> HighestMaximum {};
    };

    static void LayoutForGameData(const GameData& gameData, const BoneViews& boneViews, Vec2 boardCenter);
    /// The rectangle that the board's bones cover at their scratch places, always holding the origin.
    static Rect GetBoundsOfBoardBones(const GameData& gameData, const BoneViews& boneViews);

    static Limits LimitsForLengths(const std::array<int, 4>& lengths);
    /// One layout within the limits; on failure errorBranch names the last arm that did not fit.
    static bool TryLayoutForLimits(const BranchFloat& limits, BranchSide& errorBranch,
        const GameData& gameData, Vec2 boardCenter, const BoneViews& boneViews);
    static Vec2 PositionForBone(const Bone& bone, const Bone& previousBone, DominoDirection direction,
        BranchSide branchSide, const GameData& gameData, const BoneViews& boneViews);
    static void TurnBone(const Bone& bone, const Bone& previousBone, DominoDirection direction,
        BranchSide branchSide, const BranchFloat& limits, int numberTurns, Vec2 boardCenter,
        const BoneViews& boneViews);
    static bool BoneOutOfBounds(const Bone& bone, BranchSide branchSide, const BranchFloat& limits,
        int numberTurns, Vec2 boardCenter, const BoneViews& boneViews);
    /// In bone widths: a double lies across its arm, any other bone along it.
    static int LengthForBranch(const Branch& branch);
    static Orientation OrientationForBone(const Bone& bone, int previousValue, DominoDirection direction);
    static Vec2 VectorForDirection(DominoDirection direction);
    static DominoDirection LeftTurn(DominoDirection direction)
    {
        return DominoDirection((int(direction) + 3) % 4);
    }

private:
    static bool LayoutArm(BranchSide side, const BranchFloat& limits, const GameData& gameData,
        Vec2 boardCenter, const BoneViews& boneViews);
    static void Grow(BranchFloat& limits, BranchSide failing, int retry, const Limits& bounds);
};

} // namespace Kavelo
