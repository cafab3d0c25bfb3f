/*
 * Creates labels either as widgets with a box of their own or as a child stretched over an
 * existing node.
 */
#include "Scenes/Widgets/Text.h"

#include "Scenes/Theme/Theme.h"

namespace Kavelo {

float LineHeight(const LabelStyle& style)
{
    return style.Size * Theme::LineBox;
}

Widget Text(std::string text, const LabelStyle& style, float width)
{
    // The box copies the text as its node's name before the label takes the text itself.
    Widget label = Box(text, {width > 0 ? width : Theme::ContentWidth, LineHeight(style)});
    label->AddComponent<Label>(std::move(text), style);
    return label;
}

Label& FillWithText(Node& parent, std::string text, const LabelStyle& style, float inset)
{
    Node& node = parent.CreateChild("Text");
    node.Stretch();
    node.SetSizeDelta({-2 * inset, 0});
    return node.AddComponent<Label>(std::move(text), style);
}

} // namespace Kavelo
