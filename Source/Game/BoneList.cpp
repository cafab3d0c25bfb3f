/*
 * Implements the fixed-capacity bone list behind hands, arms and boneyard slots. The count marks
 * where the live entries end, and every search, sort, comparison and print stays within that
 * range. Adding and inserting check for room before they write, while removal closes the gap, so
 * entries keep their order without the heap.
 */
#include "Game/BoneList.h"

#include "Runtime/Errors.h"
#include "Tools/Extensions/ListExtensions.h"

#include <algorithm>
#include <span>
#include <string>

namespace Kavelo {

namespace {

void CheckIndex(int index, int count)
{
    if (index < 0 || index >= count)
        throw ArgumentException(
            "index " + std::to_string(index) + " out of range for " + std::to_string(count) + " bones",
            "index");
}

} // namespace

BoneList::BoneList(std::initializer_list<Bone> bones)
{
    for (const Bone bone : bones)
        Add(bone);
}

const Bone& BoneList::operator[](int index) const
{
    CheckIndex(index, _count);
    return _bones[static_cast<std::size_t>(index)];
}

Bone& BoneList::operator[](int index)
{
    CheckIndex(index, _count);
    return _bones[static_cast<std::size_t>(index)];
}

void BoneList::Add(Bone bone)
{
    if (IsFull())
        throw InvalidOperationException("bone list is full: " + std::to_string(Capacity) + " bones");
    _bones[_count++] = bone;
}

void BoneList::Insert(int index, Bone bone)
{
    // An index equal to the count is allowed and appends; CheckIndex alone would refuse it.
    if (index != _count)
        CheckIndex(index, _count);
    if (IsFull())
        throw InvalidOperationException("bone list is full: " + std::to_string(Capacity) + " bones");
    // Copies from the back because source and target overlap; a forward copy would overwrite
    // entries before moving them. The check for a full list must come first, since this writes one
    // place past the current end.
    std::copy_backward(begin() + index, end(), end() + 1);
    _bones[static_cast<std::size_t>(index)] = bone;
    ++_count;
}

bool BoneList::Remove(Bone bone)
{
    const int index = IndexOf(bone);
    if (index < 0)
        return false;
    RemoveAt(index);
    return true;
}

void BoneList::RemoveAt(int index)
{
    CheckIndex(index, _count);
    std::copy(begin() + index + 1, end(), begin() + index);
    // The old last entry stays in the array beyond the count, where iteration and comparison no
    // longer reach it.
    --_count;
}

int BoneList::IndexOf(Bone bone) const
{
    const auto* found = std::find(begin(), end(), bone);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

bool BoneList::Contains(Bone bone) const
{
    return !bone.IsSpecial() && IndexOf(bone) >= 0;
}

void BoneList::Reverse()
{
    std::reverse(begin(), end());
}

void BoneList::Shuffle()
{
    // The span covers just the live entries; shuffling the whole array would mix unused places
    // into the list.
    auto bones = std::span<Bone>(_bones.data(), static_cast<std::size_t>(_count));
    ListExtensions::Shuffle(bones);
}

void BoneList::Sort()
{
    // A stable sort keeps entries that compare equal, such as an empty centre and a boneyard
    // space, in their earlier order.
    std::stable_sort(begin(), end(), [](Bone x, Bone y) { return SortByValue(x, y) < 0; });
}

int BoneList::SortByValue(Bone x, Bone y)
{
    if (x.IsSpecial() || y.IsSpecial())
        return x.IsSpecial() == y.IsSpecial() ? 0 : (x.IsSpecial() ? 1 : -1);
    if (x.TopValue() != y.TopValue())
        return x.TopValue() > y.TopValue() ? -1 : 1;
    if (x.BottomValue() != y.BottomValue())
        return x.BottomValue() > y.BottomValue() ? -1 : 1;
    return 0;
}

int BoneList::PipTotal() const
{
    int total = 0;
    for (const Bone bone : *this)
        if (!bone.IsSpecial())
            total += bone.ValueTotal();
    return total;
}

std::string BoneList::ToString() const
{
    std::string text;
    for (const Bone& bone : *this) {
        // Comparing addresses finds the first entry even among duplicates. The loop variable must
        // stay a reference, as a copy would have its own address.
        if (&bone != begin())
            text += " | ";
        text += bone.Key();
    }
    return text;
}

std::string BoneList::ToVerboseString() const
{
    std::string text;
    for (const Bone& bone : *this) {
        if (&bone != begin())
            text += '\n';
        text += bone.ToVerboseString();
    }
    return text;
}

bool BoneList::operator==(const BoneList& other) const
{
    return std::equal(begin(), end(), other.begin(), other.end());
}

} // namespace Kavelo
