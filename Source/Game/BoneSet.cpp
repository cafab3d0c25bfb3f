/*
 * Builds the double-six set once and looks bones up by key. Lookup computes the bone from the two
 * digits instead of searching the table; Find reports a miss as nothing, and the index operator
 * turns that into an exception.
 */
#include "Game/BoneSet.h"

#include "Runtime/Errors.h"

namespace Kavelo {

BoneSet::BoneSet()
{
    std::size_t index = 0;
    // This nesting gives each bone the position SetIndex computes: 3-1 lands at 3 * 4 / 2 + 1 = 7.
    for (int top = 0; top <= GameConstants::MaxNumberPips; ++top)
        for (int bottom = 0; bottom <= top; ++bottom)
            _bones[index++] = Bone::FromSet(top, bottom);
}

const BoneSet& BoneSet::Instance()
{
    static const BoneSet set;
    return set;
}

std::optional<Bone> BoneSet::Find(std::string_view key) const
{
    // Keys of the set are two digits, the top not below the bottom.
    if (key.size() != 2 || key[0] < '0' || key[0] > '6' || key[1] < '0' || key[1] > key[0])
        return std::nullopt;
    // FromSet does not validate, so the check above must come first. It turns away "36", whose
    // bottom exceeds its top.
    return Bone::FromSet(key[0] - '0', key[1] - '0');
}

Bone BoneSet::operator[](std::string_view key) const
{
    if (const auto bone = Find(key))
        return *bone;
    throw ArgumentException("no bone of the set has the key " + std::string(key), "key");
}

} // namespace Kavelo
