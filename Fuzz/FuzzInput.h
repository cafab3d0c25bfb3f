#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kavelo::Fuzzing {

/// The fuzzer's bytes as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// The texts of an input, one a line, at most the given number; an input without a line break is one
/// text. Empty lines are texts too: the host may send an empty message.
std::vector<std::string> SplitLines(std::string_view input, std::size_t most);

/// Stops the run with the reason when a property of the game does not hold: the fuzzer keeps the
/// input that got here.
void Require(bool holds, std::string_view what, std::string_view detail = {});

} // namespace Kavelo::Fuzzing
