#pragma once

#include "Game/BoneList.h"
#include "Tools/Constants/GameConstants.h"

#include <string>

namespace Kavelo {

/// The boneyard: 14 slots in slot order, each holding a bone or a space. Drawing turns a slot into a
/// space, so the remaining bones never shift. Until the deal, and after a round is cleared, it has no
/// slots at all. A boneyard read from another device may have fewer slots; every operation stays
/// within the slots it has.
class Boneyard {
public:
    static constexpr int SlotCapacity = GameConstants::BoneyardCount;

    Boneyard() = default;

    /// The number of slots that hold a real bone.
    int Count() const;
    /// The number of slots, real or space.
    int SlotCount() const { return _slots.Count(); }
    /// Whether there is any slot at all, even when every slot is a space.
    bool Any() const { return _slots.Any(); }

    const Bone& operator[](int slot) const { return _slots[slot]; }

    /// Fills the next slot; a boneyard with all 14 slots refuses with an InvalidOperationException.
    void Add(Bone bone);
    /// Turns a slot into a space; an index outside the slots does nothing.
    void RemoveAtIndex(int index);
    /// A slot holding a real bone chosen at random, or -1 when there is none.
    int IndexOfRandomBone() const;
    /// Rearranges the real bones among the slots they occupy, every one to another slot.
    void Scramble();

    int IndexOf(Bone bone) const { return _slots.IndexOf(bone); }
    bool Contains(Bone bone) const { return _slots.Contains(bone); }
    void Clear() { _slots.Clear(); }

    /// The slots in slot order, spaces included.
    const BoneList& Slots() const { return _slots; }
    const Bone* begin() const { return _slots.begin(); }
    const Bone* end() const { return _slots.end(); }

    std::string ToString() const { return _slots.ToString(); }
    std::string ToVerboseString() const { return _slots.ToVerboseString(); }

    bool operator==(const Boneyard& other) const = default;

private:
    BoneList _slots;
};

} // namespace Kavelo
