/*
 * Gives the enumerator name of a side, or "None" for a value outside the enum.
 */
#include "Game/BranchSide.h"

#include <boost/describe/enum_to_string.hpp>

namespace Kavelo {

std::string_view BranchSideName(BranchSide side)
{
    return boost::describe::enum_to_string(side, "None");
}

} // namespace Kavelo
