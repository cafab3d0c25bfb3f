/*
 * Models the open ends of a domino board in a small inline value, so that a search can lay bones
 * on copies of it. The constructor takes over the ends of a live board, Open starts a round, and
 * Lay swaps one end for a new one. Ends carry an identity: the copies made for one double share
 * it, and move listing and counting collapse them through DistinctHeads.
 */
#include "Game/AIStrategy/BoardSnapshot.h"

#include "Runtime/Errors.h"

#include <algorithm>

namespace Kavelo {

BoardSnapshot::BoardSnapshot(Bone spinner, std::span<const Head> heads) : _spinner(spinner)
{
    for (const Head& head : heads)
        Append({head, _nextId++});
}

int BoardSnapshot::DistinctHeads(Heads& out) const
{
    int distinct = 0;
    for (int i = 0; i < _count; ++i) {
        const SnapshotHead& head = _heads[static_cast<std::size_t>(i)];
        const auto seen = out.begin() + distinct;
        if (std::none_of(out.begin(), seen, [&](const SnapshotHead& other) { return other.IsSameEnd(head); }))
            out[static_cast<std::size_t>(distinct++)] = head;
    }
    return distinct;
}

int BoardSnapshot::ScoringHeads(Heads& out) const
{
    // Below three distinct ends the spinner still counts. After a double opening in Fives there is
    // one distinct end, after one bone two, after a second bone on the double three, and from then
    // on the double is left out.
    const int distinct = DistinctHeads(out);
    if (distinct < 3)
        return distinct;
    // Compacts in place: the write index cannot pass the read index, so no unread end is
    // overwritten.
    int scoring = 0;
    for (int i = 0; i < distinct; ++i)
        if (!(out[static_cast<std::size_t>(i)].Head.Bone == _spinner))
            out[static_cast<std::size_t>(scoring++)] = out[static_cast<std::size_t>(i)];
    return scoring;
}

int BoardSnapshot::GetBoardCount() const
{
    Heads scoring;
    const int count = ScoringHeads(scoring);
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += scoring[static_cast<std::size_t>(i)].Head.ValueTotal();
    return total;
}

int BoardSnapshot::GetScore() const
{
    const int count = GetBoardCount();
    return count > 0 && count % 5 == 0 ? count : 0;
}

void BoardSnapshot::Open(Bone bone, bool isFivesVariant)
{
    if (_count > 0)
        throw InvalidOperationException("Heads.Length > 0");
    if (bone.IsDouble()) {
        const SnapshotHead head {{bone.DoubleValue(), bone}, _nextId++};
        for (int i = 0; i < (isFivesVariant ? 4 : 2); ++i)
            Append(head);
    } else {
        Append({{bone.TopValue(), bone}, _nextId++});
        Append({{bone.BottomValue(), bone}, _nextId++});
    }
    _spinner = bone;
}

void BoardSnapshot::Lay(Bone bone, const SnapshotHead& head, bool isFivesVariant)
{
    const auto end = _heads.begin() + _count;
    const auto found =
        std::find_if(_heads.begin(), end, [&](const SnapshotHead& other) { return other.IsSameEnd(head); });
    if (found == end)
        throw InvalidOperationException("no head");
    const int headsBefore = _count;
    // The head parameter is read again after this shift, so it must not refer into _heads; a move
    // carries its own copy.
    std::copy(found + 1, end, found);
    --_count;

    // The half that does not touch the end stays open: 3-5 laid on a 3 opens 5, laid on a 5 it
    // opens 3.
    const int openValue = bone.IsDouble()    ? bone.DoubleValue()
        : bone.TopValue() == head.Head.Value ? bone.BottomValue()
                                             : bone.TopValue();
    const SnapshotHead laid {{openValue, bone}, _nextId++};
    Append(laid);
    // A double on a line of two ends becomes the centre; in Fives it opens its two other sides.
    if (headsBefore == 2 && bone.IsDouble()) {
        // With the end appended above, the double now holds three ends, and the line's other end
        // makes four.
        if (isFivesVariant) {
            Append(laid);
            Append(laid);
        }
        _spinner = bone;
    }
}

std::string BoardSnapshot::ToString() const
{
    Heads distinct;
    const int count = DistinctHeads(distinct);
    std::string text;
    for (int i = 0; i < count; ++i)
        text += distinct[static_cast<std::size_t>(i)].Head.ToString() + " ";
    return text + "(" + std::to_string(GetBoardCount()) + ")";
}

void BoardSnapshot::Append(const SnapshotHead& head)
{
    if (_count >= MaxHeads)
        throw InvalidOperationException("more than four open ends");
    _heads[_count++] = head;
}

} // namespace Kavelo
