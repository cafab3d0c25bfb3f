/*
 * Keeps the live layout: a centre bone, four arms listed from the centre outwards, and the open
 * head at the tip of each arm. AddBoneToBranchSide lays a bone and updates the heads as it goes,
 * while CalculateHeads rebuilds them by walking the arms. The counting methods read those stored
 * heads, so the heads must be current before a count is taken. Until a double is laid the centre
 * is an ordinary bone with two ends; the first double takes its place and the line is rearranged
 * around it.
 */
#include "Game/Board.h"

#include "Tools/Diagnostics/Remote.h"

#include <algorithm>
#include <fmt/format.h>

namespace Kavelo {

bool Board::UsesSpinner = false;

namespace {

std::size_t SideIndex(BranchSide side)
{
    // The enum value is the array index, so callers holding an arbitrary side test it with IsArm
    // first.
    return static_cast<std::size_t>(side);
}

/// The pip value left open after laying a bone against an open value.
int OpenValueAfter(Bone bone, int openValue)
{
    if (bone.IsDouble())
        return bone.DoubleValue();
    return bone.TopValue() == openValue ? bone.BottomValue() : bone.TopValue();
}

} // namespace

// Returns copies in the fixed order West, East, North, South, so changing them does not touch the
// board.
std::array<Branch, 4> Board::BranchList() const
{
    return {_branches[SideIndex(BranchSide::West)], _branches[SideIndex(BranchSide::East)],
        _branches[SideIndex(BranchSide::North)], _branches[SideIndex(BranchSide::South)]};
}

const Branch* Board::BranchOnSide(BranchSide side) const
{
    return IsArm(side) ? &_branches[SideIndex(side)] : nullptr;
}

Branch* Board::BranchOnSide(BranchSide side)
{
    return IsArm(side) ? &_branches[SideIndex(side)] : nullptr;
}

void Board::SetHeads(const HeadMap& heads)
{
    _heads = heads;
}

std::optional<Head> Board::HeadAtBranchSide(BranchSide side) const
{
    return IsArm(side) ? _heads[SideIndex(side)] : std::nullopt;
}

void Board::SetHeadAtBranchSide(const Head& head, BranchSide side)
{
    if (!IsArm(side))
        return;
    // Without UsesSpinner these two heads are dropped silently, which lets callers set all four
    // for a double without checking.
    if ((side == BranchSide::North || side == BranchSide::South) && !UsesSpinner)
        return;
    _heads[SideIndex(side)] = head;
}

// Can turn false again: when a double becomes the centre, the arm it was laid on is emptied.
bool Board::AreEastWestPlayed() const
{
    return _branches[SideIndex(BranchSide::East)].Any() && _branches[SideIndex(BranchSide::West)].Any();
}

void Board::AddBoneToBranchSide(Bone bone, BranchSide side)
{
    if (side == BranchSide::Spinner) {
        Spinner = bone;
        if (bone.IsDouble()) {
            SetHeadAtBranchSide(Head(bone.TopValue(), bone), BranchSide::North);
            SetHeadAtBranchSide(Head(bone.BottomValue(), bone), BranchSide::South);
            SetHeadAtBranchSide(Head(bone.DoubleValue(), bone), BranchSide::East);
            SetHeadAtBranchSide(Head(bone.DoubleValue(), bone), BranchSide::West);
        } else {
            // Top goes East and bottom West, so 5-2 opens 5 to the East and 2 to the West.
            // CalculateHeads relies on the same convention.
            SetHeadAtBranchSide(Head(bone.TopValue(), bone), BranchSide::East);
            SetHeadAtBranchSide(Head(bone.BottomValue(), bone), BranchSide::West);
        }
        return;
    }
    if (!IsArm(side)) {
        // Nothing can be laid nowhere; the board stays as it is.
        Remote::Log(*this, "play on NoBranch", "");
        return;
    }

    // Taken before the head is replaced below, because the old open value decides which half of
    // the bone stays open.
    const std::optional<Head> oldHead = HeadAtBranchSide(side);
    if (!bone.MatchesHead(oldHead))
        Remote::Log(*this, "invalid head",
            fmt::format("{0} {1} {2}", bone.Key(), BranchSideName(side), HeadsDescription()));

    // The -1 for a missing head equals no pip value, so a bone that is not a double then leaves
    // its top open.
    SetHeadAtBranchSide(Head(OpenValueAfter(bone, oldHead ? oldHead->Value : -1), bone), side);

    Branch& branch = _branches[SideIndex(side)];
    if (!Spinner.IsDouble() && bone.IsDouble()) {
        // The first double becomes the centre: the line is re-rooted so that the opposite arm runs
        // from the double through this arm's bones and the old centre to its own old bones.
        Branch& opposite = _branches[SideIndex(OppositeBranchSide(side))];
        // Say the centre is 5-2, East holds 5-6, West holds 2-3, and 6-6 is laid East. West
        // becomes 5-6, 5-2, 2-3, read outwards from the new centre 6-6, and still ends in 3, while
        // East is empty.
        Branch rerooted;
        for (auto it = branch.end(); it != branch.begin();)
            rerooted.Add(*--it);
        if (!Spinner.IsEmptySpinner())
            rerooted.Add(Spinner);
        for (const Bone old : opposite)
            rerooted.Add(old);
        // Assigned once its old bones have been copied, since the loop above still reads them.
        opposite = rerooted;
        branch.Clear();
        Spinner = bone;
        SetHeadAtBranchSide(Head(bone.TopValue(), bone), BranchSide::North);
        SetHeadAtBranchSide(Head(bone.BottomValue(), bone), BranchSide::South);
        return;
    }
    branch.Add(bone);
}

void Board::CalculateHeads()
{
    // Old heads go first, so that a side skipped below does not keep a stale one.
    ClearHeads();
    if (IsEmpty())
        return;
    for (const BranchSide side : BranchSidesInOrder) {
        const bool northOrSouth = side == BranchSide::North || side == BranchSide::South;
        if (northOrSouth && !Spinner.IsDouble())
            continue;
        int openValue = Spinner.IsDouble() ? Spinner.DoubleValue()
            : side == BranchSide::East     ? Spinner.TopValue()
                                           : Spinner.BottomValue();
        // An arm without bones keeps the centre as its head's bone; the counting methods use this
        // to recognise ends that still lie on the centre.
        Bone last = Spinner;
        for (const Bone bone : _branches[SideIndex(side)]) {
            openValue = OpenValueAfter(bone, openValue);
            last = bone;
        }
        SetHeadAtBranchSide(Head(openValue, last), side);
    }
}

void Board::CalculateBoardCount()
{
    if (IsEmpty())
        return;
    int count = 0;
    for (const BranchSide side : BranchSidesInOrder) {
        const auto& head = _heads[SideIndex(side)];
        if (!head)
            continue;
        // Up to four heads may lie on a double centre, so they are all skipped here and the centre
        // is added at most once below.
        if (Spinner.IsDouble() && head->Bone == Spinner)
            continue;
        count += head->ValueTotal();
    }
    // A double centre counts once, both halves, while one end of the line is still on it.
    const auto& east = _heads[SideIndex(BranchSide::East)];
    const auto& west = _heads[SideIndex(BranchSide::West)];
    if (Spinner.IsDouble() && ((east && east->Bone == Spinner) || (west && west->Bone == Spinner)))
        count += Spinner.ValueTotal();
    BoardCount = count;
}

std::vector<Head> Board::ListOfScoringHeads() const
{
    std::vector<Head> heads;
    if (IsEmpty())
        return heads;
    for (const BranchSide side : BranchSidesInOrder) {
        const auto& head = _heads[SideIndex(side)];
        if (head && !(Spinner.IsDouble() && head->Bone == Spinner))
            heads.push_back(*head);
    }
    // Mirrors CalculateBoardCount: a double centre is listed once, through East or else West, and
    // drops out when both are covered. The two methods must change together.
    if (Spinner.IsDouble()) {
        const auto& east = _heads[SideIndex(BranchSide::East)];
        const auto& west = _heads[SideIndex(BranchSide::West)];
        if (east && east->Bone == Spinner)
            heads.push_back(*east);
        else if (west && west->Bone == Spinner)
            heads.push_back(*west);
    }
    return heads;
}

int Board::BoardCountIfPlayMade(const Play& play)
{
    CalculateBoardCount();
    if (play.BranchSide == BranchSide::Spinner)
        return play.Bone.ValueTotal();
    // The play is tried on a full copy, so the arms, heads and centre of this board stay as they
    // are even if the bone would become a new centre.
    Board after = *this;
    after.AddBoneToBranchSide(play.Bone, play.BranchSide);
    after.CalculateHeads();
    after.CalculateBoardCount();
    return after.BoardCount;
}

bool Board::MatchBonesToHeads(const BoneList& bones) const
{
    for (const Bone bone : bones)
        for (const BranchSide side : BranchSidesInOrder)
            if (bone.MatchesHead(_heads[SideIndex(side)]))
                return true;
    return false;
}

std::vector<Bone> Board::GetBones() const
{
    std::vector<Bone> bones {Spinner};
    // The centre comes first, and a bone already listed is not added again.
    for (const BranchSide side : BranchSidesInOrder)
        for (const Bone bone : _branches[SideIndex(side)])
            if (std::find(bones.begin(), bones.end(), bone) == bones.end())
                bones.push_back(bone);
    return bones;
}

void Board::ForEachBranch(const std::function<void(const Branch&, BranchSide)>& action) const
{
    for (const BranchSide side : BranchSidesInOrder)
        action(_branches[SideIndex(side)], side);
}

void Board::ForEachBranchSide(const std::function<void(BranchSide)>& action) const
{
    for (const BranchSide side : BranchSidesInOrder)
        action(side);
}

void Board::ForEachBone(const std::function<void(Bone, BranchSide, int)>& action) const
{
    // The centre is reported with index -1; bones on an arm count from 0 at the centre outwards.
    if (!IsEmpty())
        action(Spinner, BranchSide::Spinner, -1);
    for (const BranchSide side : BranchSidesInOrder) {
        const Branch& branch = _branches[SideIndex(side)];
        for (int index = 0; index < branch.Count(); ++index)
            action(branch[index], side, index);
    }
}

Board Board::Clone() const
{
    // Copies the centre and the arms but not the heads or the count, so CalculateHeads has to run
    // on the clone before its heads are read.
    Board clone;
    clone.Spinner = Spinner;
    clone._branches = _branches;
    return clone;
}

void Board::Clear()
{
    Spinner = Bone::EmptySpinner;
    ClearBranches();
    ClearHeads();
}

void Board::ClearBranches()
{
    for (Branch& branch : _branches)
        branch.Clear();
}

std::string Board::HeadsDescription() const
{
    std::string text;
    for (const BranchSide side : BranchSidesInOrder) {
        const auto& head = _heads[SideIndex(side)];
        // A side without a head is written as null, so the text has an entry for every side.
        text += head ? fmt::format("{0} - ", head->Value) : std::string("null - ");
    }
    return text;
}

} // namespace Kavelo
