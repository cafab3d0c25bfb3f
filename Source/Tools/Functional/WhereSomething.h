#pragma once

#include "Runtime/Observable.h"
#include "Tools/Functional/Option.h"

namespace Kavelo {

/// The present values of a stream of options, as they arrive; empty options are dropped. Completion and
/// errors of the source pass through, and every subscriber subscribes to the source for itself.
template <typename T>
Observable<T> WhereSomething(const Observable<Option<T>>& source)
{
    return source.Where([](const Option<T>& option) { return option.IsSomething(); })
        .Select([](const Option<T>& option) { return option.ValueUnsafe(); });
}

} // namespace Kavelo
