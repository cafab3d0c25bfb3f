#pragma once

#include "Tools/Functional/Option.h"

#include <utility>

namespace Kavelo::ActionExt {

/// The action as a function that gives Unit, so that it can stand where a result is expected.
template <typename Action>
auto ToFunc(Action action)
{
    return [action = std::move(action)](auto&&... args) -> Unit {
        action(std::forward<decltype(args)>(args)...);
        return {};
    };
}

} // namespace Kavelo::ActionExt
