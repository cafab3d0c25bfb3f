#pragma once

#include "Engine/Drawing/Color.h"
#include "Engine/Math/Rect.h"

#include <string>
#include <variant>
#include <vector>

namespace Kavelo {

// Every command is in screen pixels: x to the right, y downwards from the top left of the window.
// A rotation turns the command's rectangle about its centre, in degrees clockwise on the screen.
// Colours carry the alpha of every canvas group above the node already multiplied in.

/// A rectangle filled with one colour, with rounded corners when Radius is above 0.
struct FillRectCommand {
    Rect Bounds {};
    Color Fill {};
    float Radius = 0;
    float Rotation = 0;
    bool operator==(const FillRectCommand&) const = default;
};

/// A rectangle filled with a linear gradient: From at the top (or left), To at the bottom (or right).
struct GradientRectCommand {
    Rect Bounds {};
    Color From {};
    Color To {};
    bool Vertical = true;
    float Radius = 0;
    float Rotation = 0;
    bool operator==(const GradientRectCommand&) const = default;
};

/// A rectangle filled with a radial gradient: Inner at the centre (a share of Bounds), Outer from
/// Radius pixels away on; a radius of 0 reaches the farthest corner. The felt of the table.
struct RadialGradientCommand {
    Rect Bounds {};
    Color Inner {};
    Color Outer {};
    Vec2 Center {0.5f, 0.5f};
    float Radius = 0;
    bool operator==(const RadialGradientCommand&) const = default;
};

/// Widths of the four edges of a rectangle.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    bool IsZero() const { return Left == 0 && Top == 0 && Right == 0 && Bottom == 0; }
    bool operator==(const Insets&) const = default;
};

/// An image asset stretched over a rectangle. With a nine-slice, the corners keep their size, the
/// edges stretch one way and the middle both ways: Source is the border in the image's own units (as
/// IImageSizes reports them), Screen the same border in pixels on the screen.
struct ImageCommand {
    Rect Bounds {};
    std::string Asset {};
    Color Tint = Color::White();
    Insets SliceSource {};
    Insets SliceScreen {};
    float Rotation = 0;
    bool operator==(const ImageCommand&) const = default;
};

enum class TextAlign { Left, Center, Right };

/// One line of text, already wrapped and shortened. The line stands in Bounds: aligned horizontally by
/// Align, centred vertically. Size is the font's height in pixels.
struct TextCommand {
    Rect Bounds {};
    std::string Text {};
    std::string Font {};
    float Size = 0;
    Color Fill = Color::White();
    TextAlign Align = TextAlign::Left;
    float Rotation = 0;
    bool operator==(const TextCommand&) const = default;
};

/// From here to the next EndClip nothing is drawn outside Bounds. Clips do not nest: the engine has
/// already intersected every clip with the ones around it.
struct BeginClipCommand {
    Rect Bounds {};
    bool operator==(const BeginClipCommand&) const = default;
};

struct EndClipCommand {
    bool operator==(const EndClipCommand&) const = default;
};

using DrawCommand = std::variant<FillRectCommand, GradientRectCommand, ImageCommand, TextCommand,
    BeginClipCommand, EndClipCommand, RadialGradientCommand>;

/// One frame's drawing, in order: what comes later is drawn on top.
struct DrawList {
    /// Cleared to this colour before the commands are drawn.
    Color Background = Color::Black();
    std::vector<DrawCommand> Commands;
};

} // namespace Kavelo
