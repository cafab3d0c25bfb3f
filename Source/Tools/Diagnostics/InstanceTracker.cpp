/*
 * Keeps a running count for each runtime type in one map, and sends a remote warning when a change
 * leaves a count above one or below zero.
 */
#include "Tools/Diagnostics/InstanceTracker.h"

#include "Runtime/TypeName.h"
#include "Tools/Diagnostics/Remote.h"

#include <fmt/format.h>
#include <map>
#include <typeindex>

namespace Kavelo {

namespace {

// The local static is built on first use, so a service registered during static initialisation
// finds it ready.
std::map<std::type_index, int>& Counts()
{
    static std::map<std::type_index, int> counts;
    return counts;
}

} // namespace

int InstanceTracker::Count(const std::type_info& type)
{
    auto found = Counts().find(type);
    return found == Counts().end() ? 0 : found->second;
}

void InstanceTracker::Change(const std::type_info& type, int by)
{
    // An unknown type starts at 0, so a Deregister with no Register before it gives -1 and warns.
    const int count = Counts()[type] += by;
    if (count > 1)
        Remote::Log(
            "InstanceTracker", "More than one instance", fmt::format("{} {}", TypeNameOf(type), count));
    else if (count < 0)
        Remote::Log("InstanceTracker", "Less than one", TypeNameOf(type));
}

} // namespace Kavelo
