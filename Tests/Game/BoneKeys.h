#pragma once

#include "Game/Bone.h"
#include "Game/BoneList.h"

#include <initializer_list>
#include <string_view>

namespace Kavelo::Testing {

/// A bone by its key, as tests write them: B("63").
inline Bone B(const char* key)
{
    return Bone(std::string_view(key));
}

/// A hand of bones by their keys, in order.
inline BoneList Hand(std::initializer_list<const char*> keys)
{
    BoneList bones;
    for (const char* key : keys)
        bones.Add(B(key));
    return bones;
}

} // namespace Kavelo::Testing
