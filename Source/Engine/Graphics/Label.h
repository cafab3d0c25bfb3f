#pragma once

#include "Engine/Graphics/Graphic.h"
#include "Engine/Graphics/TextLayout.h"

#include <optional>
#include <string>
#include <vector>

namespace Kavelo {

enum class VerticalAlign { Top, Middle, Bottom };

/// How a label writes its text.
struct LabelStyle {
    std::string Font = "Lato-Bold";
    float Size = 40;
    Kavelo::Color Fill = Color::White();
    TextAlign Align = TextAlign::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;
    bool Wrap = false;
    bool Ellipsis = true;
};

/// Text in the node's rectangle: aligned, on one line or wrapped, and ending in an ellipsis where it
/// does not fit. Sizes are canvas units.
class Label : public Graphic {
public:
    explicit Label(std::string text = {}, LabelStyle style = {});

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const LabelStyle& GetStyle() const { return _style; }
    void SetStyle(const LabelStyle& style);
    void SetFontSize(float size);

    /// The lines as they are drawn now.
    std::vector<std::string> Lines() const;
    void Draw(DrawContext& context) const override;

private:
    /// The last layout and what it was made for. A moving table draws every label in every frame,
    /// and measuring the same text in the same box again gives the same lines.
    struct Layout {
        std::string Text;
        std::string Font;
        float Size = 0;
        TextFit Fit;
        const ITextMeasurer* Measurer = nullptr;
        float Scale = 0;
        std::vector<std::string> Lines;
    };

    /// The lines for the node's rectangle.
    const std::vector<std::string>& LinesIn(const Rect& box) const;

    std::string _text;
    LabelStyle _style;
    mutable std::optional<Layout> _layout;
};

} // namespace Kavelo
