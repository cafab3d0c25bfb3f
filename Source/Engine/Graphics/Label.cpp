/*
 * Lays styled text out into lines and emits one text command for each. Draw and Lines both go
 * through LinesIn, which keeps the last layout and calls LayoutText again only when an input
 * differs. Setters therefore need not clear that layout: the comparison on the next read finds it
 * stale.
 */
#include "Engine/Graphics/Label.h"

#include "Engine/Drawing/ITextMeasurer.h"
#include "Engine/Graphics/TextLayout.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Stage.h"

#include <algorithm>
#include <cmath>

namespace Kavelo {

Label::Label(std::string text, LabelStyle style)
    : Graphic(style.Fill), _text(std::move(text)), _style(std::move(style))
{
    // HitTest passes over graphics that are not raycast targets, so a press on a caption reaches
    // the graphic behind it.
    SetRaycastTarget(false);
}

void Label::SetText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    MarkDirty();
}

void Label::SetStyle(const LabelStyle& style)
{
    _style = style;
    // Draw reads the fill from Color(), not from the style, so both have to be set together.
    SetColor(style.Fill);
    MarkDirty();
}

void Label::SetFontSize(float size)
{
    _style.Size = size;
    MarkDirty();
}

std::vector<std::string> Label::Lines() const
{
    return LinesIn(Owner().LocalRect());
}

const std::vector<std::string>& Label::LinesIn(const Rect& box) const
{
    static const std::vector<std::string> none;
    auto stage = GetStage();
    if (!stage || _text.empty())
        return none;
    auto& measurer = stage->TextMeasurer();
    float lineHeight = measurer.LineHeight(_style.Font, _style.Size);
    // The small addend keeps a box of exactly three lines at 3 when the division lands just below
    // it. A box lower than one line still gets one.
    int maxLines = lineHeight > 0 ? std::max(1, int(std::floor(box.Height / lineHeight + 1e-3f))) : 0;
    TextFit fit {box.Width, _style.Wrap ? maxLines : 0, _style.Wrap, _style.Ellipsis};
    const float scale = stage->ScaleFactor();
    const bool same = _layout && _layout->Text == _text && _layout->Font == _style.Font &&
        _layout->Size == _style.Size && _layout->Fit.MaxWidth == fit.MaxWidth &&
        _layout->Fit.MaxLines == fit.MaxLines && _layout->Fit.Wrap == fit.Wrap &&
        _layout->Fit.Ellipsis == fit.Ellipsis && _layout->Measurer == &measurer && _layout->Scale == scale;
    if (!same)
        _layout = Layout {_text, _style.Font, _style.Size, fit, &measurer, scale,
            LayoutText(_text, _style.Font, _style.Size, fit, measurer)};
    return _layout->Lines;
}

void Label::Draw(DrawContext& context) const
{
    const Rect& box = context.Local;
    const auto& lines = LinesIn(box);
    if (lines.empty())
        return;
    float lineHeight = context.Where.TextMeasurer().LineHeight(_style.Font, _style.Size);
    // Two lines of 40 centred in a box from 0 to 100 give a top of 90, and the lines start at 50
    // and 10.
    float height = lineHeight * float(lines.size());
    // y is up in the node's space: the first line is the highest.
    float top = _style.Vertical == VerticalAlign::Top ? box.Y + box.Height
        : _style.Vertical == VerticalAlign::Bottom    ? box.Y + height
                                                      : box.Center().y + height / 2;
    Kavelo::Color fill = Color();
    fill.A *= context.Alpha;
    for (size_t i = 0; i < lines.size(); ++i) {
        Rect line {box.X, top - lineHeight * float(i + 1), box.Width, lineHeight};
        auto placed = context.Place(line);
        context.Out.push_back(TextCommand {placed.Bounds, lines[i], _style.Font,
            _style.Size * placed.PixelsPerUnit, fill, _style.Align, placed.Rotation});
    }
}

} // namespace Kavelo
