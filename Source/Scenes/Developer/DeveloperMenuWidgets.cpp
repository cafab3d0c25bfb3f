/*
 * Makes the controls of the developer menus that the shared widgets do not cover: a text field, a
 * tickable choice, and the cells for names and matches. The first two are built at once and
 * returned as widgets. The cells are templates that hold a build function, which runs on a root
 * node when a cell is made. Decorations laid over a control refuse raycasts, so that taps reach
 * the control's own panel.
 */
#include "Developer/UI/LabeledButton.h"
#include "Developer/UI/MatchCell.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Layout/LayoutGroup.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/TextField.h"
#include "Engine/Widgets/Toggle.h"
#include "Scenes/Developer/DeveloperMenuParts.h"
#include "Scenes/Solo/SoloMenuParts.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Buttons.h"
#include "Scenes/Widgets/ChoiceMark.h"
#include "Scenes/Widgets/Placement.h"
#include "Scenes/Widgets/Stack.h"
#include "Scenes/Widgets/Text.h"

namespace Kavelo::DeveloperScene {

namespace {

const LabelStyle Typed = Theme::Aligned(Theme::Body, TextAlign::Left);
const LabelStyle OpponentName = Theme::Aligned(Theme::ButtonText, TextAlign::Left);
const LabelStyle ScoreText = Theme::Aligned(Theme::PillValue, TextAlign::Right);
const LabelStyle StatusText = Theme::Aligned(Theme::Caption, TextAlign::Right);

const LabelStyle BadgeOnGold = [] {
    LabelStyle style = Theme::BadgeText;
    style.Fill = Theme::TextOnGold;
    return style;
}();

constexpr float CaretWidth = 6;
constexpr float BadgeWidth = 150;
constexpr float BadgeHeight = 52;
constexpr float ScoreWidth = 280;

// Uses one corner as both anchor and pivot, so a position is the distance from that corner: {pad,
// -edge} at {0, 1} means pad to the right and edge down from the top left.
Label& TextIn(Node& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, const LabelStyle& style)
{
    return Place(parent, name, anchor, anchor, position, size).AddComponent<Label>("", style);
}

} // namespace

Widget InputField(
    const std::string& name, const std::string& text, const std::string& placeholder, float width)
{
    Widget field = Box(name, {width, Theme::ChoiceHeight});
    // A rim in the colour of the buttons around a well of the felt: a place to type, not to press.
    field->AddComponent<Panel>(Theme::QuietFill, Theme::ButtonRadius);
    // The well stretches with the field and is then made smaller by a rim on both sides. Its
    // radius shrinks by the same rim, which keeps the inner and outer corners parallel.
    Node& well = field->CreateChild("Well");
    well.Stretch();
    well.SetSizeDelta({-2 * Theme::RimWidth, -2 * Theme::RimWidth});
    well.AddComponent<Panel>(Theme::FeltEdge, Theme::ButtonRadius - Theme::RimWidth).SetRaycastTarget(false);
    // The label starts empty, as the TextField writes to it from here on, be it the text or the
    // placeholder.
    Label& label = FillWithText(*field, "", Typed, Theme::CardPadding);
    Node& caret = field->CreateChild("Caret");
    caret.SetSize({CaretWidth, LineHeight(Typed)});
    caret.AddComponent<Panel>(Theme::Accent, CaretWidth / 2).SetRaycastTarget(false);
    auto& input = field->AddComponent<TextField>(label, placeholder);
    input.SetCaretNode(&caret);
    // Set through the TextField and not on the label, so that the field's value and what it shows
    // agree.
    input.SetText(text);
    return field;
}

Widget ToggleChoice(const std::string& text, float width)
{
    Widget choice = Box(text, {width, Theme::ChoiceHeight});
    choice->AddComponent<Panel>(Theme::QuietFill, Theme::ButtonRadius);
    FillWithText(*choice, text, Theme::ButtonText, Theme::TinyGap);
    // An empty well where the check mark comes, so that a choice that is off reads as one to tick.
    Node& well = choice->CreateChild("Unchecked");
    well.SetAnchor({0, 0.5f});
    well.SetSize({Theme::CheckSize, Theme::CheckSize});
    well.SetAnchoredPosition({Theme::SmallGap + Theme::CheckSize / 2, 0});
    // Half the side as radius makes the square a circle.
    well.AddComponent<Panel>(Theme::FeltEdge, Theme::CheckSize / 2).SetRaycastTarget(false);
    // Created after the well, so that the mark is drawn over it.
    Node& mark = choice->CreateChild(SoloScene::ChoiceMarkPath);
    mark.Stretch();
    // Not a target of its own: a tap on the mark is one on the choice below it.
    ChoiceMark(mark, text).SetRaycastTarget(false);
    // Every choice starts off; whoever builds a row picks the one that is on.
    choice->AddComponent<Toggle>(false).SetMark(&mark);
    return choice;
}

Template NameCell(float width)
{
    // The width is captured by value because the function runs after NameCell has returned.
    return Template("Name", [width](Node& root) {
        root.SetSize({width, Theme::TouchTarget});
        root.AddComponent<Panel>(Theme::QuietFill, Theme::ButtonRadius);
        auto& named = root.AddComponent<LabeledButton>(FillWithText(root, "", Theme::Body, Theme::TinyGap));
        // The weak reference makes a tap do nothing once the LabeledButton is gone.
        MakeButton(root, [named = WeakRef<LabeledButton>(named)] {
            if (named)
                named->Tap();
        });
    });
}

Template MatchCellTemplate(float width)
{
    return Template("Cell", [width](Node& root) {
        root.SetSize({width, MatchCellHeight});
        root.AddComponent<Panel>(Theme::QuietFill, Theme::CardRadius);
        const float pad = Theme::CardPadding;
        const float edge = Theme::TinyGap + 8;
        const float line = LineHeight(OpponentName);
        // The left column gets what the padding on both sides, the 280 units of the score and one
        // gap leave over, so a long name cannot run into the score.
        const float left = width - 2 * pad - ScoreWidth - Theme::SmallGap;
        Label& opponent = TextIn(root, "Opponent", {0, 1}, {pad, -edge}, {left, line}, OpponentName);
        Label& score = TextIn(root, "Score", {1, 1}, {-pad, -edge}, {ScoreWidth, line}, ScoreText);
        // The status stands in the bottom right corner, under the score and as wide, and as high
        // as the badge so that the second line is level.
        Label& status = TextIn(root, "Status", {1, 0}, {-pad, edge}, {ScoreWidth, BadgeHeight}, StatusText);

        // The badge and the kind of match share the second line; without the badge the kind moves up to
        // the left edge.
        Node& details = Place(root, "Details", {0, 0}, {0, 0}, {pad, edge}, {left, BadgeHeight});
        details.AddComponent<LayoutGroup>(LayoutGroup::Axis::Row,
            LayoutGroup::Options {.Gap = Theme::SmallGap, .Align = LayoutGroup::Cross::Center});
        Node& badge = details.CreateChild("Blitz");
        badge.SetSize({BadgeWidth, BadgeHeight});
        // At a height of 52 the radius is 26, which rounds the ends fully.
        badge.AddComponent<Panel>(Theme::Accent, BadgeHeight / 2).SetRaycastTarget(false);
        FillWithText(badge, "BLITZ", BadgeOnGold);
        Node& kind = details.CreateChild("Type");
        // Sized as if the badge were there, so badge, gap and kind together fill the left column
        // exactly.
        kind.SetSize({left - BadgeWidth - Theme::SmallGap, BadgeHeight});
        LabelStyle kindStyle = Theme::Caption;
        Label& type = kind.AddComponent<Label>("", kindStyle);

        // Made without an action of its own; the MatchCell receives the button among its parts,
        // next to the labels it fills in.
        auto& button = MakeButton(root, {});
        root.AddComponent<MatchCell>(MatchCell::Parts {&badge, status, opponent, type, score, button});
    });
}

} // namespace Kavelo::DeveloperScene
