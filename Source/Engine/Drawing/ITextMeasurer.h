#pragma once

#include <string_view>

namespace Kavelo {

/// Measures text with the real font, so that the engine can wrap lines and end long ones in an
/// ellipsis. Units are those of the size passed in: a font of size 40 canvas units answers in canvas
/// units. Text is UTF-8.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    /// The advance of the whole text on one line.
    virtual float Width(std::string_view text, std::string_view font, float size) = 0;
    /// The distance from one line's top to the next line's top.
    virtual float LineHeight(std::string_view font, float size) = 0;
};

} // namespace Kavelo
