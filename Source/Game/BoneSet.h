#pragma once

#include "Game/Bone.h"
#include "Tools/Constants/GameConstants.h"

#include <array>
#include <optional>
#include <string_view>

namespace Kavelo {

/// The 28 bones of a double-six set, in set order: "00", "10", "11", "20", "21", "22", "30" ... "66".
class BoneSet {
public:
    using Bones = std::array<Bone, GameConstants::NumberBonesInSet>;

    /// The one set; it never changes, so every state looks keys up here.
    static const BoneSet& Instance();

    int Count() const { return static_cast<int>(_bones.size()); }
    bool ContainsKey(std::string_view key) const { return Find(key).has_value(); }
    /// The bone for a key of the set; any other key is an ArgumentException.
    Bone operator[](std::string_view key) const;
    /// The bone for a key of the set, or nothing.
    std::optional<Bone> Find(std::string_view key) const;
    const Bones& Values() const { return _bones; }
    const Bone* begin() const { return _bones.data(); }
    const Bone* end() const { return _bones.data() + _bones.size(); }

private:
    BoneSet();
    Bones _bones;
};

} // namespace Kavelo
