#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kavelo {

class ITextMeasurer;

/// How a text fits a box: on one line or wrapped at spaces, and what happens to what does not fit.
struct TextFit {
    float MaxWidth = 0;
    /// 0 for as many as the text needs.
    int MaxLines = 0;
    bool Wrap = false;
    /// A line that does not fit ends in "…" instead of running out of its box.
    bool Ellipsis = true;
};

/// Breaks the text into the lines that are drawn. Explicit line breaks always break; with Wrap, a
/// line breaks at the last space that fits, and a word longer than the width is broken where it must.
std::vector<std::string> LayoutText(
    std::string_view text, std::string_view font, float size, const TextFit& fit, ITextMeasurer& measurer);

} // namespace Kavelo
