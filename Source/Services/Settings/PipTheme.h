#pragma once

#include <optional>

namespace Kavelo {

/// Black pips, or each number of pips in its own colour. The values travel as numbers.
enum class PipTheme { Black = 0, Color = 1 };

/// The theme of a number, or none when the number names no theme.
inline std::optional<PipTheme> PipThemeFromNumber(int value)
{
    if (value < int(PipTheme::Black) || value > int(PipTheme::Color))
        return std::nullopt;
    return PipTheme(value);
}

} // namespace Kavelo
