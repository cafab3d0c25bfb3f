#pragma once

#include "Tools/Functional/Option.h"

namespace Kavelo::F {

/// A present option; a null value is refused.
template <typename T>
Option<std::decay_t<T>> Something(T&& value)
{
    return Kavelo::Something<std::decay_t<T>>(std::forward<T>(value));
}

inline const Kavelo::Nothing& Nothing()
{
    return Kavelo::Nothing::Default;
}
inline Kavelo::Unit Unit()
{
    return {};
}

} // namespace Kavelo::F
