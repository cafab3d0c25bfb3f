#pragma once

#include "Runtime/Errors.h"

#include <string>

namespace Kavelo {

/// Counts the live root scopes of one edition. A second root while the first lives is refused before
/// it builds anything, so that the first keeps the process-wide hooks that it set; once the first is
/// gone another may be built.
template <typename Root>
class SingleRoot {
public:
    explicit SingleRoot(const std::string& rootName)
    {
        RefuseSecond(rootName);
        ++_instanceCount;
    }
    ~SingleRoot() { --_instanceCount; }
    SingleRoot(const SingleRoot&) = delete;
    SingleRoot& operator=(const SingleRoot&) = delete;

    static int InstanceCount() { return _instanceCount; }

    /// Fails as a second root would, while one lives: for whoever must know before building the
    /// machine that a root runs on.
    static void RefuseSecond(const std::string& rootName)
    {
        if (_instanceCount >= 1)
            throw InvalidOperationException(
                "More than one " + rootName + " objects should not be instantiated");
    }

private:
    static inline int _instanceCount = 0;
};

} // namespace Kavelo
