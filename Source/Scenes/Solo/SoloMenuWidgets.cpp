/*
 * Builds the pieces that the solo screens are put together from, such as choices, pages,
 * paragraphs and columns. Text is measured through the stage of the node passed in, so a node
 * without a stage gets an estimate or a plain no. Sizes are settled while building: a column adds
 * up the sizes its children already have, so they must be complete before they are stacked.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Drawing/ITextMeasurer.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Graphics/TextLayout.h"
#include "Engine/Layout/LayoutGroup.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "Scenes/Solo/SoloMenuParts.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/ChoiceMark.h"
#include "Scenes/Widgets/Screen.h"
#include "Scenes/Widgets/Text.h"

#include <algorithm>
#include <cmath>

namespace Kavelo::SoloScene {

namespace {

/// Without a font to measure with, a letter of the body text is taken as this share of its size.
constexpr float EstimatedLetterWidth = 0.55f;

} // namespace

float CardInside()
{
    return Theme::ContentWidth - 2 * Theme::PanelPadding;
}

// One text too wide in the chosen style fails them all. An empty list fits, provided there is a
// stage.
bool ChoicesFit(Node& root, const std::vector<std::string>& texts, float width)
{
    auto stage = root.GetStage();
    if (!stage)
        return false;
    const float room = ChosenCaptionRoom(width);
    return std::all_of(texts.begin(), texts.end(), [&](const std::string& text) {
        return stage->TextMeasurer().Width(text, ChosenChoiceText.Font, ChosenChoiceText.Size) <= room;
    });
}

Widget Choice(const std::string& text, float width)
{
    Widget choice = Box(text, {width, Theme::ChoiceHeight});
    choice->AddComponent<Panel>(Theme::QuietFill, Theme::ButtonRadius);
    FillWithText(*choice, text, Theme::ButtonText, Theme::TinyGap);

    Node& mark = choice->CreateChild(ChoiceMarkPath);
    mark.Stretch();
    mark.AddComponent<CanvasGroup>();
    ChoiceMark(mark, text);
    mark.SetActive(false);
    choice->AddComponent<Animator>(ChoiceController());
    choice->AddComponent<Button>();
    return choice;
}

// Returns the safe content inside the page, not the page node that carries the CanvasGroup.
Node& Page(Node& parent, const std::string& name)
{
    Node& page = parent.CreateChild(name);
    page.Stretch();
    page.AddComponent<CanvasGroup>();
    return SafeContent(page);
}

Widget Paragraph(Node& root, const std::string& text, float width, const LabelStyle& base)
{
    LabelStyle style = base;
    style.Align = TextAlign::Left;
    style.Wrap = true;
    int lines = 1;
    float lineHeight = LineHeight(style);
    if (auto stage = root.GetStage()) {
        auto& measurer = stage->TextMeasurer();
        const TextFit fit {width, 0, true, false};
        lines = int(LayoutText(text, style.Font, style.Size, fit, measurer).size());
        lineHeight = std::max(lineHeight, measurer.LineHeight(style.Font, style.Size));
    } else {
        // At width 550 and size 20 a letter takes 11, so 50 go on a line and 120 bytes of text
        // make 3 lines. At least one letter per line keeps the division below from dividing by
        // zero.
        const float perLine = std::max(1.0f, std::floor(width / (style.Size * EstimatedLetterWidth)));
        lines = int(std::ceil(float(text.size()) / perLine));
    }
    // An empty text still takes one line's height.
    Widget paragraph = Box("Paragraph", {width, std::ceil(float(std::max(lines, 1)) * lineHeight)});
    paragraph->AddComponent<Label>(text, style);
    return paragraph;
}

Widget StackOf(float gap, std::vector<Widget> children)
{
    Widget stack = Box("Column", {0, 0});
    float height = 0;
    float width = 0;
    for (const Widget& child : children) {
        const Vec2 size = child->Size() * child->Scale();
        // Counted before the child is mounted, so the first adds no gap: heights 100 and 60 with
        // gap 10 give 170.
        height += size.y + (stack->ChildCount() > 0 ? gap : 0);
        width = std::max(width, size.x);
        Mount(*stack, child);
    }
    stack->SetSize({width, height});
    stack->AddComponent<LayoutGroup>(LayoutGroup::Axis::Column, LayoutGroup::Options {.Gap = gap}).Arrange();
    return stack;
}

// The node must already carry a Button.
Button& ButtonOf(Node& node)
{
    return *node.GetComponent<Button>();
}

// Passes the widget through, so that a nested build can note a node on the way. The slot does not
// keep the node alive.
Widget Keep(Node*& slot, Widget widget)
{
    slot = &*widget;
    return widget;
}

} // namespace Kavelo::SoloScene
