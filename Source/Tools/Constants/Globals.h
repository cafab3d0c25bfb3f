#pragma once

#include <string_view>

namespace Kavelo::Globals {

/// The platform named in every remote warning record.
inline constexpr std::string_view Platform = "android";
/// Seconds of the table's standard animation.
inline constexpr float DefaultAnimationTime = 0.4f;

} // namespace Kavelo::Globals
