#pragma once

#include "Game/Bone.h"
#include "Tools/Constants/GameConstants.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace Kavelo {

/// An ordered list of bones held inline: a hand in hand order, an arm from the centre outwards. It
/// never holds more than the 28 bones of a set; adding to a full list is an error, so that a damaged
/// text can never write past it. Copying a list is a plain copy of its bytes.
class BoneList {
public:
    static constexpr int Capacity = GameConstants::NumberBonesInSet;

    BoneList() = default;
    BoneList(std::initializer_list<Bone> bones);

    int Count() const { return _count; }
    bool Any() const { return _count > 0; }
    bool IsFull() const { return _count == Capacity; }

    /// The entry at an index in range; anything else is an ArgumentException.
    const Bone& operator[](int index) const;
    Bone& operator[](int index);

    /// Appends; a full list refuses with an InvalidOperationException.
    void Add(Bone bone);
    void Insert(int index, Bone bone);
    /// Removes the first equal entry; false when there is none.
    bool Remove(Bone bone);
    void RemoveAt(int index);
    /// The first equal entry, or -1.
    int IndexOf(Bone bone) const;
    /// False for the two stand-ins, whatever the list holds.
    bool Contains(Bone bone) const;
    void Clear() { _count = 0; }

    /// Replaces the other list's entries by this list's.
    void CopyTo(BoneList& other) const { other = *this; }
    std::vector<Bone> ToArray() const { return {begin(), end()}; }

    void Reverse();
    /// In place, with a generator of its own drawn from the seed source.
    void Shuffle();
    /// Highest first (SortByValue).
    void Sort();
    /// Stand-ins after every real bone; real bones by top descending, then bottom descending.
    static int SortByValue(Bone x, Bone y);

    /// The sum of the pips of the real bones.
    int PipTotal() const;

    const Bone* begin() const { return _bones.data(); }
    const Bone* end() const { return _bones.data() + _count; }
    Bone* begin() { return _bones.data(); }
    Bone* end() { return _bones.data() + _count; }

    /// The keys joined by " | ".
    std::string ToString() const;
    /// The verbose form of every entry, one a line.
    std::string ToVerboseString() const;

    /// Same entries in the same order.
    bool operator==(const BoneList& other) const;

private:
    std::array<Bone, Capacity> _bones {};
    std::uint8_t _count = 0;
};

/// The bones of one arm, from the centre outwards.
using Branch = BoneList;

} // namespace Kavelo
