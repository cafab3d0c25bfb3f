/*
 * Builds the clickable controls from boxes, panels and captions. The primary and quiet buttons
 * differ only in the colours and caption style they pass to RaisedButton, while IconButton draws a
 * glyph on a disc; both routes end in MakeButton, which ties the click to the node.
 */
#include "Scenes/Widgets/Buttons.h"

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Widgets/Button.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Handlers.h"
#include "Scenes/Widgets/Text.h"

namespace Kavelo {

namespace {

// Caption is held by reference, so the style must outlive the call; the styles passed below live
// at namespace scope.
struct Raised {
    Color Top;
    Color Bottom;
    Color Lip;
    const LabelStyle& Caption;
};

/// A face over a lip that shows below it, as a key stands on the felt.
Widget RaisedButton(std::string text, Action clicked, float width, const Raised& look)
{
    // The label also names the node, so it is read here before being moved into the caption. A
    // width of zero or less falls back to the full content width.
    Widget button = Box(text, {width > 0 ? width : Theme::ContentWidth, Theme::ButtonHeight});
    Node& lip = button->CreateChild("Lip");
    lip.Stretch();
    lip.SetAnchoredPosition({0, -Theme::LipDepth});
    lip.AddComponent<Panel>(look.Lip, Theme::ButtonRadius);
    Node& face = button->CreateChild("Face");
    face.Stretch();
    face.AddComponent<Panel>(look.Top, Theme::ButtonRadius).SetGradient(look.Bottom);
    FillWithText(face, std::move(text), look.Caption, Theme::SmallGap);
    MakeButton(*button, std::move(clicked));
    return button;
}

const LabelStyle GoldCaption = [] {
    LabelStyle style = Theme::ButtonText;
    style.Fill = Theme::TextOnGold;
    return style;
}();

} // namespace

// Keeps the click subscription in the node's own handlers. An empty action is accepted: the click
// then does nothing.
Button& MakeButton(Node& node, Action clicked)
{
    auto& button = node.AddComponent<Button>();
    HandlersOf(node).Add(button.Clicked.Subscribe([clicked = std::move(clicked)] {
        if (clicked)
            clicked();
    }));
    return button;
}

Widget PrimaryButton(std::string text, Action clicked, float width)
{
    return RaisedButton(std::move(text), std::move(clicked), width,
        {Theme::Accent, Theme::AccentLow, Theme::GoldLip, GoldCaption});
}

Widget QuietButton(std::string text, Action clicked, float width)
{
    // Equal top and bottom colours leave this face flat, without a visible gradient.
    return RaisedButton(std::move(text), std::move(clicked), width,
        {Theme::QuietFill, Theme::QuietFill, Theme::Lip, Theme::ButtonText});
}

Widget IconButton(std::string icon, std::string name, Action clicked)
{
    Widget button = Box(std::move(name), {Theme::IconButtonSize, Theme::IconButtonSize});
    button->AddComponent<Panel>(Theme::PanelFill, Theme::IconButtonSize / 2);
    Node& glyph = button->CreateChild("Icon");
    glyph.SetSize({Theme::IconSize, Theme::IconSize});
    glyph.AddComponent<Image>(std::move(icon)).SetPreserveAspect(true);
    // The glyph lets touches through to the round panel behind it.
    glyph.GetComponent<Image>()->SetRaycastTarget(false);
    MakeButton(*button, std::move(clicked));
    return button;
}

} // namespace Kavelo
