#include "Game/Boneyard.h"

#include "Runtime/Errors.h"
#include "Runtime/Random.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace Kavelo {

int Boneyard::Count() const
{
    return static_cast<int>(std::count_if(begin(), end(), [](Bone bone) { return !bone.IsSpecial(); }));
}

void Boneyard::Add(Bone bone)
{
    if (_slots.Count() >= SlotCapacity)
        throw InvalidOperationException("boneyard is full: " + std::to_string(SlotCapacity) + " slots");
    _slots.Add(bone);
}

void Boneyard::RemoveAtIndex(int index)
{
    if (index >= 0 && index < _slots.Count())
        _slots[index] = Bone::BoneyardSpace;
}

int Boneyard::IndexOfRandomBone() const
{
    if (Count() == 0)
        return -1;
    // Every slot of a full boneyard takes part in the shuffle, as on every device; only slots that
    // exist are looked at, so a short boneyard from a damaged text stays within its slots.
    std::array<int, SlotCapacity> indices {};
    std::iota(indices.begin(), indices.end(), 0);
    RandomGenerator random;
    for (int n = SlotCapacity; n > 1;) {
        const int k = random.Range(0, n - 1);
        --n;
        std::swap(indices[static_cast<std::size_t>(k)], indices[static_cast<std::size_t>(n)]);
    }
    for (const int index : indices)
        if (index < _slots.Count() && !_slots[index].IsSpecial())
            return index;
    return -1;
}

void Boneyard::Scramble()
{
    RandomGenerator random;
    std::array<int, SlotCapacity> occupied {};
    int n = 0;
    for (int slot = 0; slot < _slots.Count(); ++slot)
        if (!_slots[slot].IsSpecial())
            occupied[static_cast<std::size_t>(n++)] = slot;
    // Drawing k below m, never m itself, makes one cycle: every bone leaves its slot.
    for (int m = n - 1; m >= 1; --m) {
        const int k = random.Range(0, m - 1);
        std::swap(
            _slots[occupied[static_cast<std::size_t>(k)]], _slots[occupied[static_cast<std::size_t>(m)]]);
    }
}

} // namespace Kavelo
