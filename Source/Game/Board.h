#pragma once

#include "Game/Bone.h"
#include "Game/BoneList.h"
#include "Game/BranchSide.h"
#include "Game/Head.h"
#include "Game/Play.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Kavelo {

/// The layout of played bones: the centre bone (the spinner) and four arms growing from it, each with
/// an open end. East and West are the two ends of the line; North and South open only around a double
/// spinner in Fives. Everything is held inline, so a board copies without the heap.
class Board {
public:
    /// The heads by side number (North, East, South, West); walks use BranchSidesInOrder.
    using HeadMap = std::array<std::optional<Head>, 4>;

    /// True only in Fives: the first double opens four ways. Set by the rules engine for the one game
    /// of the process.
    static bool UsesSpinner;

    /// The centre; the empty value while nothing is laid.
    Bone Spinner;
    /// The count of the open ends as last computed.
    int BoardCount = 0;

    /// West, East, North, South.
    static std::array<BranchSide, 4> GetBranchSides() { return BranchSidesInOrder; }
    static BranchSide OppositeBranchSide(BranchSide side) { return Kavelo::OppositeBranchSide(side); }

    bool IsEmpty() const { return Spinner.IsEmptySpinner(); }

    /// The four arms, West, East, North, South.
    std::array<Branch, 4> BranchList() const;
    /// The arm of a side, or nothing for Spinner and None.
    const Branch* BranchOnSide(BranchSide side) const;
    Branch* BranchOnSide(BranchSide side);

    const HeadMap& Heads() const { return _heads; }
    void SetHeads(const HeadMap& heads);
    /// The open end of a side; always nothing for Spinner and None.
    std::optional<Head> HeadAtBranchSide(BranchSide side) const;
    /// Stores an end for one of the four sides; North and South only when the spinner is in use.
    void SetHeadAtBranchSide(const Head& head, BranchSide side);

    /// Both ends of the line hold a bone: only then may North and South be played.
    bool AreEastWestPlayed() const;

    /// Lays a bone; the first double re-roots a line whose centre is not a double.
    void AddBoneToBranchSide(Bone bone, BranchSide side);
    /// Recomputes every open end from the arms.
    void CalculateHeads();
    /// Recomputes the count of the open ends; an empty board keeps its count.
    void CalculateBoardCount();
    /// The ends that add to the count, for highlighting.
    std::vector<Head> ListOfScoringHeads() const;
    /// The count this board would show after the play; the board itself keeps its layout.
    int BoardCountIfPlayMade(const Play& play);

    /// Whether some bone of the list fits some open end.
    bool MatchBonesToHeads(const BoneList& bones) const;

    /// The spinner (also when empty), then every arm from the centre, West, East, North, South, each
    /// bone once.
    std::vector<Bone> GetBones() const;

    void ForEachBranch(const std::function<void(const Branch&, BranchSide)>& action) const;
    void ForEachBranchSide(const std::function<void(BranchSide)>& action) const;
    /// The spinner with index -1 unless the board is empty, then every arm's bones with their index.
    void ForEachBone(const std::function<void(Bone, BranchSide, int)>& action) const;

    /// The same spinner and arms, with no heads and a count of 0 until recalculated.
    Board Clone() const;
    void CloneBranchesFrom(const Board& source) { _branches = source._branches; }

    /// Back to an empty board; the count keeps its value.
    void Clear();
    void ClearBranches();
    void ClearHeads() { _heads = {}; }

    /// "{value} - " or "null - " for each side, West, East, North, South.
    std::string HeadsDescription() const;

    /// Same spinner, arms, heads and count.
    bool operator==(const Board& other) const = default;

private:
    std::array<Branch, 4> _branches {};
    HeadMap _heads {};
};

} // namespace Kavelo
