#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kavelo::Base64 {

/// The standard alphabet, with "=" padding.
std::string Encode(std::span<const std::byte> bytes);

/// Nothing for a text that is not Base64 of the standard alphabet with its padding: a length that is
/// not a multiple of four, a character outside the alphabet, or padding anywhere but at the end.
std::optional<std::vector<std::byte>> Decode(std::string_view text);

} // namespace Kavelo::Base64
