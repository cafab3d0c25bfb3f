#pragma once

#include "Runtime/Json.h"

#include <string>
#include <string_view>

namespace Kavelo {

/// The deepest nesting of arrays and objects that text from outside may have.
inline constexpr int MaxJsonDepth = 64;

/// Reads JSON text from outside. Text that is not JSON, or is nested deeper than the limit, is a
/// FormatException; the depth is checked before anything is built, so hostile text costs nothing.
Json ParseJson(std::string_view text, int maxDepth = MaxJsonDepth);

/// Writes JSON compactly. Texts that are not valid UTF-8 are written with replacement characters
/// instead of failing, since such bytes may come from outside.
std::string ToJsonText(const Json& value);

} // namespace Kavelo
