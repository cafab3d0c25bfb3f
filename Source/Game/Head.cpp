/*
 * Formats a board end as its open value and bone key.
 */
#include "Game/Head.h"

#include <fmt/format.h>

namespace Kavelo {

std::string Head::ToString() const
{
    return fmt::format("Value:{0} Bone:{1}", Value, Bone.Key());
}

} // namespace Kavelo
