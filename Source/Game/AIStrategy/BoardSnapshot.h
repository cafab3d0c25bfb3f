#pragma once

#include "Game/Bone.h"
#include "Game/Head.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace Kavelo {

/// An open end of a searched position, with the identity that the search gives it. One end may stand
/// for several open ends at once (a double opening in Fives opens four ways with one head); ends with
/// the same identity are one end for listing moves and for the count, but each occurrence is an open
/// end when a move is laid.
struct SnapshotHead {
    Kavelo::Head Head;
    std::uint8_t Id = 0;

    constexpr bool IsSameEnd(const SnapshotHead& other) const { return Id == other.Id; }
};

/// The board as the computer pictures it while searching: the centre and the list of open ends. It is
/// held inline, so that copying a position never touches the heap.
class BoardSnapshot {
public:
    /// A double opening in Fives, or a double laid on a line of two ends, leaves four ends at most.
    static constexpr int MaxHeads = 4;
    using Heads = std::array<SnapshotHead, MaxHeads>;

    BoardSnapshot() = default;
    /// The live board's ends, each its own end.
    BoardSnapshot(Bone spinner, std::span<const Head> heads);

    Bone Spinner() const { return _spinner; }
    int HeadCount() const { return _count; }
    std::span<const SnapshotHead> AllHeads() const { return {_heads.data(), _count}; }

    /// The ends with repeated identities left out, in order of first occurrence; returns how many.
    int DistinctHeads(Heads& out) const;
    /// The distinct ends while fewer than three; otherwise those not lying on the spinner.
    int ScoringHeads(Heads& out) const;
    int GetBoardCount() const;
    /// The count when it is a positive multiple of five, else 0.
    int GetScore() const;

    /// The first bone of a round: a double opens one end, four times in Fives and twice otherwise.
    void Open(Bone bone, bool isFivesVariant);
    /// Lays a bone on an end: the end's first occurrence gives way to a new end on the bone.
    void Lay(Bone bone, const SnapshotHead& head, bool isFivesVariant);

    /// Each distinct end's text and a blank, then "({count})".
    std::string ToString() const;

private:
    void Append(const SnapshotHead& head);

    Bone _spinner;
    Heads _heads {};
    std::uint8_t _count = 0;
    std::uint8_t _nextId = 0;
};

} // namespace Kavelo
