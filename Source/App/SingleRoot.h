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
        if (_instanceCount >= 1)
            throw InvalidOperationException(
                "More than one " + rootName + " objects should not be instantiated");
        ++_instanceCount;
    }
    ~SingleRoot() { --_instanceCount; }
    SingleRoot(const SingleRoot&) = delete;
    SingleRoot& operator=(const SingleRoot&) = delete;

    static int InstanceCount() { return _instanceCount; }

private:
    static inline int _instanceCount = 0;
};

} // namespace Kavelo
