/*
 * Lays the played bones out as four arms round a centre bone, each arm coiling to the left when it
 * runs out of room. LayoutForGameData measures the arms, derives a limit for each side in bone
 * widths, and tries the layout, growing the limits after a failure. A try walks each arm outward
 * and places a bone from the one before it. The views' LayoutTestPosition and
 * LayoutTestOrientation are both working memory and result, so the order of placing matters.
 */
#include "UI/Game/BoardLayout.h"

#include "Game/GameData.h"
#include "Tools/Diagnostics/Remote.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViews.h"
#include "UI/Game/GameLayout.h"

#include <algorithm>

namespace Kavelo {

namespace {

constexpr float W = GameLayout::BoneViewWidth;
constexpr int MaxRetries = 21;

int Index(BranchSide side)
{
    return int(side);
}

/// The arm that coils into a side's direction after its first left turn lies clockwise after it.
BranchSide NextClockwise(BranchSide side)
{
    switch (side) {
    case BranchSide::North:
        return BranchSide::East;
    case BranchSide::East:
        return BranchSide::South;
    case BranchSide::South:
        return BranchSide::West;
    default:
        return BranchSide::North;
    }
}

DominoDirection DirectionOf(BranchSide side)
{
    switch (side) {
    case BranchSide::East:
        return DominoDirection::Right;
    case BranchSide::South:
        return DominoDirection::Down;
    case BranchSide::West:
        return DominoDirection::Left;
    default:
        return DominoDirection::Up;
    }
}

// Lengths are in bone widths, and the steps use integer division: 22 gives 5, 31 gives 8, and from
// 43 on it is 12.
int MainMinimum(int length)
{
    if (length < 14)
        return 5;
    if (length > 42)
        return 12;
    return (length - 22) / 3 + 5;
}

int MainMaximum(int length)
{
    if (length < 3)
        return 0;
    return length < 14 ? length : 12;
}

// Room that the arm asks for on the side its first left turn leads to: 21 gives 2, 22 gives 3.
// Length 14 gives -1, which never decides a limit, as MainMinimum is at least 3 and the larger
// counts.
int SideMinimum(int length)
{
    if (length < 14)
        return 0;
    if (length <= 21)
        return (length - 16) / 2;
    if (length > 48)
        return 12;
    return (length - 22) / 3 + 3;
}

int SideMaximum(int length)
{
    if (length < 6)
        return 0;
    return length < 18 ? length - 5 : 12;
}

BoneView* ViewOf(const BoneViews& boneViews, const Bone& bone)
{
    return boneViews.BoneViewForBone(bone);
}

// A bone without a view reads as the origin, while Place and Orient pass over it, so the walk
// along the arm goes on.
Vec2 ScratchPosition(const BoneViews& boneViews, const Bone& bone)
{
    auto view = ViewOf(boneViews, bone);
    return view ? view->LayoutTestPosition : Vec2 {};
}

void Place(const BoneViews& boneViews, const Bone& bone, Vec2 position)
{
    if (auto view = ViewOf(boneViews, bone))
        view->LayoutTestPosition = position;
}

void Orient(const BoneViews& boneViews, const Bone& bone, Orientation orientation)
{
    if (auto view = ViewOf(boneViews, bone))
        view->LayoutTestOrientation = orientation;
}

} // namespace

// ---- The whole board ----

BoardLayout::Limits BoardLayout::LimitsForLengths(const std::array<int, 4>& lengths)
{
    std::array<int, 4> mainMinimum {}, mainMaximum {}, sideMinimum {}, sideMaximum {};
    for (BranchSide side : BranchSidesInOrder) {
        int length = lengths[size_t(Index(side))];
        mainMinimum[size_t(Index(side))] = MainMinimum(length);
        mainMaximum[size_t(Index(side))] = MainMaximum(length);
        sideMinimum[size_t(Index(side))] = SideMinimum(length);
        sideMaximum[size_t(Index(side))] = SideMaximum(length);
    }
    Limits limits;
    for (BranchSide side : BranchSidesInOrder) {
        auto own = size_t(Index(side));
        auto next = size_t(Index(NextClockwise(side)));
        // Each side must hold its own arm and the coil of its clockwise neighbour, so the larger
        // need counts, plus one.
        limits.HighestMaximum[own] = std::max(mainMaximum[own], sideMaximum[next]) + 1;
        limits.HighestMinimum[own] = std::max(mainMinimum[own], sideMinimum[next]) + 1;
    }
    auto& start = limits.Start;
    start.n = float(limits.HighestMinimum[size_t(Index(BranchSide::North))]);
    start.e = float(limits.HighestMinimum[size_t(Index(BranchSide::East))]);
    start.s = float(limits.HighestMinimum[size_t(Index(BranchSide::South))]);
    start.w = float(limits.HighestMinimum[size_t(Index(BranchSide::West))]);
    // A board taller than wide gets as much room across as along, shared as the arms ask for it.
    float along = start.n + start.s;
    float across = start.e + start.w;
    // With a North arm of 30, an East arm of 10 and the others empty, n starts at 8 and the rest
    // at 6. Along is 14 and across 12, so the extra 2 is split and e and w become 7. Across is
    // never 0, because each start is at least 4.
    if (along > across) {
        float extra = along - across;
        float e = start.e;
        float w = start.w;
        start.e = e + extra * e / across;
        start.w = w + extra * w / across;
    }
    return limits;
}

void BoardLayout::LayoutForGameData(const GameData& gameData, const BoneViews& boneViews, Vec2 boardCenter)
{
    const Board& board = gameData.Board;
    if (board.IsEmpty())
        return;
    std::array<int, 4> lengths {};
    for (BranchSide side : BranchSidesInOrder)
        lengths[size_t(Index(side))] = LengthForBranch(*board.BranchOnSide(side));
    Limits bounds = LimitsForLengths(lengths);
    BranchFloat limits = bounds.Start;

    BranchSide failing = BranchSide::None;
    if (TryLayoutForLimits(limits, failing, gameData, boardCenter, boneViews))
        return;
    for (int retry = 0; retry < MaxRetries; ++retry) {
        Grow(limits, failing, retry, bounds);
        if (TryLayoutForLimits(limits, failing, gameData, boardCenter, boneViews))
            return;
    }
    // Nothing fitted: the last try's places stand.
}

// Widens the board by at most one bone width on one side. Even retries favour the failing arm's
// own side, odd ones a neighbour. With North failing at n 8 and w 7, below their maxima, n becomes
// 9, then w 8, then n 10.
void BoardLayout::Grow(BranchFloat& limits, BranchSide failing, int retry, const Limits& bounds)
{
    auto grow = [&](float& limit, BranchSide side) {
        if (limit >= float(bounds.HighestMaximum[size_t(Index(side))]))
            return false;
        limit += 1;
        return true;
    };
    auto first = [&] {
        switch (failing) {
        case BranchSide::North:
            return grow(limits.n, BranchSide::North);
        case BranchSide::East:
            return grow(limits.e, BranchSide::East);
        case BranchSide::South:
            return grow(limits.s, BranchSide::South);
        case BranchSide::West:
            return grow(limits.w, BranchSide::West);
        default:
            return true;
        }
    };
    // The failing arm's neighbour that its spiral turns towards gives way second.
    auto second = [&] {
        switch (failing) {
        case BranchSide::North:
            grow(limits.w, BranchSide::West);
            break;
        case BranchSide::East:
            grow(limits.n, BranchSide::North);
            break;
        case BranchSide::South:
            grow(limits.e, BranchSide::East);
            break;
        case BranchSide::West:
            grow(limits.s, BranchSide::South);
            break;
        default:
            break;
        }
    };
    // The neighbour also gets the even retries once the failing side is at its maximum; when both
    // are there, the retry changes nothing.
    if (retry % 2 != 0 || !first())
        second();
}

Rect BoardLayout::GetBoundsOfBoardBones(const GameData& gameData, const BoneViews& boneViews)
{
    Vec2 min {0, 0};
    Vec2 max {0, 0};
    gameData.Board.ForEachBone([&](Bone bone, BranchSide, int) {
        if (auto view = ViewOf(boneViews, bone)) {
            Rect rect = view->RectForPositionOnBoard(view->LayoutTestPosition);
            min = {std::min(min.x, rect.X), std::min(min.y, rect.Y)};
            max = {std::max(max.x, rect.Max().x), std::max(max.y, rect.Max().y)};
        }
    });
    return Rect::FromMinMax(min, max);
}

// ---- One try ----

bool BoardLayout::TryLayoutForLimits(const BranchFloat& limits, BranchSide& errorBranch,
    const GameData& gameData, Vec2 boardCenter, const BoneViews& boneViews)
{
    const Bone& centre = gameData.Board.Spinner;
    Place(boneViews, centre, boardCenter);
    // A double centre lies across the line of East and West.
    Orient(boneViews, centre, centre.IsDouble() ? Orientation::TopUp : Orientation::TopRight);

    bool success = true;
    errorBranch = BranchSide::None;
    // A failure does not end the loop, so all arms get places; the side reported is the last one
    // that failed.
    for (BranchSide side : BranchSidesInOrder) {
        if (!LayoutArm(side, limits, gameData, boardCenter, boneViews)) {
            errorBranch = side;
            success = false;
        }
    }
    return success;
}

// Walks the arm outward, keeping the heading, the number of turns, the value at the open end and
// the bone before. A bone is first placed straight ahead, then turned left if it is out of bounds
// or if the next bone could not turn. A bone left out of bounds makes the result false, but the
// rest are still placed.
bool BoardLayout::LayoutArm(BranchSide side, const BranchFloat& limits, const GameData& gameData,
    Vec2 boardCenter, const BoneViews& boneViews)
{
    const Board& board = gameData.Board;
    const Branch& arm = *board.BranchOnSide(side);
    if (!arm.Any())
        return true;

    const Bone& centre = board.Spinner;
    DominoDirection direction = DirectionOf(side);
    int turns = 0;
    bool skip = false;
    Bone previous = centre;
    // A centre that is not a double lies with its top to the East, so East continues from the top
    // value and West from the bottom.
    int openValue = centre.IsDouble() ? centre.TopValue()
        : side == BranchSide::East    ? centre.TopValue()
        : side == BranchSide::West    ? centre.BottomValue()
                                      : 0;
    bool fits = true;

    auto turnAt = [&](const Bone& bone) {
        // TurnBone needs the old heading and turn count, so both change after it; the new
        // orientation needs the new heading.
        TurnBone(bone, previous, direction, side, limits, turns, boardCenter, boneViews);
        direction = LeftTurn(direction);
        Orient(boneViews, bone, OrientationForBone(bone, openValue, direction));
        skip = true;
        ++turns;
    };

    for (int index = 0; index < arm.Count(); ++index) {
        const Bone& bone = arm[index];
        Place(boneViews, bone, PositionForBone(bone, previous, direction, side, gameData, boneViews));
        Orient(boneViews, bone, OrientationForBone(bone, openValue, direction));

        if (skip) {
            // The first bone after a turn leads the new leg.
            skip = false;
        } else if (BoneOutOfBounds(bone, side, limits, turns, boardCenter, boneViews)) {
            turnAt(bone);
        } else if (index + 1 < arm.Count()) {
            // Turn one bone early when the next one could not turn in the room that is left.
            const Bone& next = arm[index + 1];
            // A trial place only: the next round of the loop sets this bone again from its final
            // predecessor.
            Place(boneViews, next, PositionForBone(next, bone, direction, side, gameData, boneViews));
            if (BoneOutOfBounds(next, side, limits, turns, boardCenter, boneViews)) {
                TurnBone(next, bone, direction, side, limits, turns, boardCenter, boneViews);
                if (BoneOutOfBounds(next, side, limits, turns, boardCenter, boneViews))
                    turnAt(bone);
            }
        }

        // After a turn this check runs with the raised count, so the bone must also obey the
        // stricter rules of its new leg.
        if (BoneOutOfBounds(bone, side, limits, turns, boardCenter, boneViews))
            fits = false;

        previous = bone;
        // With 3 open, a bone of 3 and 5 leaves 5 open; a double leaves its own value.
        if (bone.IsDouble())
            openValue = bone.TopValue();
        else
            openValue = bone.TopValue() == openValue ? bone.BottomValue() : bone.TopValue();
    }
    return fits;
}

// ---- One bone ----

Vec2 BoardLayout::PositionForBone(const Bone& bone, const Bone& previousBone, DominoDirection direction,
    BranchSide branchSide, const GameData& gameData, const BoneViews& boneViews)
{
    // Neighbours share a value and a standard set has one double of each, so two doubles in a row
    // are not measured and get the origin.
    if (bone.IsDouble() && previousBone.IsDouble())
        return {0, 0};
    // Distances run from middle to middle. A bone is 2 W long and W wide, so two in line are 2 W
    // apart; a double lies across the line, which makes it 1.5 W.
    float distance = 2 * W;
    if (bone.IsDouble() || previousBone.IsDouble()) {
        const Bone& centre = gameData.Board.Spinner;
        // North and South leave a double centre from its end, not from its side.
        bool leavesCentreEnd = previousBone == centre && centre.IsDouble() &&
            (branchSide == BranchSide::North || branchSide == BranchSide::South);
        distance = leavesCentreEnd ? 2 * W : 1.5f * W;
    }
    return ScratchPosition(boneViews, previousBone) + VectorForDirection(direction) * distance;
}

void BoardLayout::TurnBone(const Bone& bone, const Bone& previousBone, DominoDirection direction,
    BranchSide branchSide, const BranchFloat& limits, int numberTurns, Vec2 boardCenter,
    const BoneViews& boneViews)
{
    Vec2 previous = ScratchPosition(boneViews, previousBone);
    Vec2 along = VectorForDirection(direction);
    Vec2 across = VectorForDirection(LeftTurn(direction));
    if (bone.IsDouble() && previousBone.IsDouble()) {
        Remote::Log("BoardLayout", "another bad domino combino", "");
        return;
    }
    if (bone.IsDouble()) {
        Place(boneViews, bone, previous + along * (0.5f * W) + across * W);
        return;
    }
    // The double already lies along the new heading, so the bone joins its end: W for half the
    // double and W for half the bone.
    if (previousBone.IsDouble()) {
        Place(boneViews, bone, previous + across * (2 * W));
        return;
    }
    // Round the end of the previous bone, or, when that leaves the board, tucked in beside it.
    Place(boneViews, bone, previous + along * (1.5f * W) + across * (0.5f * W));
    // Heading right and turning up, the first place is 1.5 W right and 0.5 W up from the previous
    // bone; the second, 0.5 W right and 1.5 W up, reaches one width less far to the right.
    if (BoneOutOfBounds(bone, branchSide, limits, numberTurns, boardCenter, boneViews))
        Place(boneViews, bone, previous + along * (0.5f * W) + across * (1.5f * W));
}

// Tests the middle of the bone, not its edges; a bone exactly on a limit is still inside.
bool BoardLayout::BoneOutOfBounds(const Bone& bone, BranchSide branchSide, const BranchFloat& limits,
    int numberTurns, Vec2 boardCenter, const BoneViews& boneViews)
{
    if (numberTurns > 4)
        return true;
    Vec2 position = ScratchPosition(boneViews, bone);
    float x = position.x;
    float y = position.y;
    float cx = boardCenter.x;
    float cy = boardCenter.y;
    if (x < cx - limits.w * W || x > cx + limits.e * W || y < cy - limits.s * W || y > cy + limits.n * W)
        return true;

    // The spiral: after two turns an arm keeps to its own side of the centre, after three to the side
    // its first turn led to, after four it stays clear of its own first leg.
    int t = numberTurns;
    // For North with n 10, a bone after four turns must lie between 2.5 and 4 widths above the
    // centre; with n below 8.5 that leaves no room. The other sides follow the same rule turned
    // round.
    switch (branchSide) {
    case BranchSide::North:
        return (t >= 2 && y < cy + 2.5f * W) || (t >= 3 && x > cx - 2.5f * W) ||
            (t >= 4 && y > cy + limits.n * W - 6 * W);
    case BranchSide::East:
        return (t >= 2 && x < cx + 2.5f * W) || (t >= 3 && y < cy + 2.5f * W) ||
            (t >= 4 && x > cx + limits.e * W - 6 * W);
    case BranchSide::South:
        return (t >= 2 && y > cy - 2.5f * W) || (t >= 3 && x < cx + 2.5f * W) ||
            (t >= 4 && y < cy - limits.s * W + 6 * W);
    case BranchSide::West:
        return (t >= 2 && x > cx - 2.5f * W) || (t >= 3 && y > cy - 2.5f * W) ||
            (t >= 4 && x < cx - limits.w * W + 6 * W);
    default:
        return false;
    }
}

// Counts bone widths along the line: a double lies across it and takes 1, another bone 2.
int BoardLayout::LengthForBranch(const Branch& branch)
{
    int length = 0;
    for (const Bone& bone : branch)
        length += bone.IsDouble() ? 1 : 2;
    return length;
}

Orientation BoardLayout::OrientationForBone(const Bone& bone, int previousValue, DominoDirection direction)
{
    if (bone.IsDouble())
        return Orientation(int(LeftTurn(direction)));
    // The half that matches the open end faces the bone before it.
    bool topMatches = bone.TopValue() == previousValue;
    // Heading right with 3 open, a bone with 3 on top gets TopLeft, so its 3 touches the bone
    // before.
    switch (direction) {
    case DominoDirection::Up:
        return topMatches ? Orientation::TopDown : Orientation::TopUp;
    case DominoDirection::Right:
        return topMatches ? Orientation::TopLeft : Orientation::TopRight;
    case DominoDirection::Down:
        return topMatches ? Orientation::TopUp : Orientation::TopDown;
    case DominoDirection::Left:
        return topMatches ? Orientation::TopRight : Orientation::TopLeft;
    }
    return Orientation::TopUp;
}

Vec2 BoardLayout::VectorForDirection(DominoDirection direction)
{
    switch (direction) {
    case DominoDirection::Up:
        return {0, 1};
    case DominoDirection::Right:
        return {1, 0};
    case DominoDirection::Down:
        return {0, -1};
    case DominoDirection::Left:
        return {-1, 0};
    }
    return {0, 0};
}

} // namespace Kavelo
