/*
 * Builds a row of equal choices of which a toggle group keeps one chosen. Each choice carries its
 * quiet look and, over it, a chosen look that its toggle uses as its mark. The row holds the
 * subscriptions that pass the index of a choice turned on to the caller.
 */
#include "Scenes/Widgets/ChoiceRow.h"

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Widgets/Toggle.h"
#include "Engine/Widgets/ToggleGroup.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Handlers.h"
#include "Scenes/Widgets/Stack.h"
#include "Scenes/Widgets/Text.h"

namespace Kavelo {

namespace {

const LabelStyle ChosenText = [] {
    LabelStyle style = Theme::ButtonText;
    style.Fill = Theme::TextOnGold;
    return style;
}();

Widget Choice(const std::string& text, float width)
{
    Widget choice = Box(text, {width, Theme::ChoiceHeight});
    choice->AddComponent<Panel>(Theme::QuietFill, Theme::ButtonRadius);
    FillWithText(*choice, text, Theme::ButtonText, Theme::TinyGap);

    // ChoiceRow finds this node by its name to give it to the toggle, so the two names must match.
    Node& mark = choice->CreateChild("Chosen");
    mark.Stretch();
    mark.AddComponent<Panel>(Theme::Accent, Theme::ButtonRadius);
    Node& check = mark.CreateChild("Check");
    check.SetAnchor({0, 0.5f});
    check.SetSize({Theme::CheckSize, Theme::CheckSize});
    check.SetAnchoredPosition({Theme::SmallGap + Theme::CheckSize / 2, 0});
    check.AddComponent<Image>("UiCheck", Theme::TextOnGold).SetPreserveAspect(true);
    // The text keeps the middle; the check mark takes the room at its left.
    FillWithText(mark, text, ChosenText, Theme::SmallGap + Theme::CheckSize);
    return choice;
}

} // namespace

Widget ChoiceRow(
    const std::vector<std::string>& choices, int chosen, std::function<void(int)> changed, float width)
{
    const float across = width > 0 ? width : Theme::ContentWidth;
    // An empty list counts as one, which keeps the division below from dividing by zero.
    const float count = float(choices.empty() ? 1 : choices.size());
    // Three choices across 320 with a gap of 10 share 320 - 20, so each is 100 wide.
    const float each = (across - Theme::SmallGap * (count - 1)) / count;
    Widget row = Row({.Gap = Theme::SmallGap}, {});
    row->SetName("Choices");
    row->SetSize({across, Theme::ChoiceHeight});
    auto& group = row->AddComponent<ToggleGroup>();
    // All the handlers share one copy of the callback, which may be empty.
    auto report = std::make_shared<std::function<void(int)>>(std::move(changed));
    for (size_t i = 0; i < choices.size(); ++i) {
        Node& choice = Mount(*row, Choice(choices[i], each));
        auto& toggle = choice.AddComponent<Toggle>(int(i) == chosen);
        toggle.SetMark(choice.Find("Chosen"));
        toggle.SetGroup(&group);
        // A change of choice also turns the old one off; only the toggle that goes on reports.
        HandlersOf(*row).Add(toggle.ValueChanged.Subscribe([report, index = int(i)](bool isOn) {
            if (isOn && *report)
                (*report)(index);
        }));
    }
    // The row was built without children, so it is arranged once they are mounted.
    row->GetComponent<LayoutGroup>()->Arrange();
    return row;
}

} // namespace Kavelo
