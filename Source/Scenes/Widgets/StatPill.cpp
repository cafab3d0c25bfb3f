/*
 * Builds a pill with a name and a value side by side and fits its width to the words. StatPill
 * creates it at a provisional size, and FitPillToText corrects that in Start, when the stage's
 * text measurer is at hand. The child names "Name" and "Value" tie the builder, the fitting and
 * StatPillValue together, so they must change together.
 */
#include "Scenes/Widgets/StatPill.h"

#include "Engine/Drawing/ITextMeasurer.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Scene/Stage.h"
#include "Scenes/Theme/Theme.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Kavelo {

namespace {

/// Sizes the pill to its name and value, measured with the real font.
class FitPillToText : public Component {
    static constexpr std::string_view WidestValue = "00";

protected:
    void Start() override
    {
        Node& pill = Owner();
        auto& measurer = GetStage()->TextMeasurer();
        auto width = [&](const char* child, std::string_view text) {
            const auto& label = *pill.Find(child)->GetComponent<Label>();
            // Rounded up so that the slot is never narrower than the measured text.
            return std::ceil(measurer.Width(text, label.GetStyle().Font, label.GetStyle().Size));
        };
        // Measured once, in Start: a name changed later does not resize the pill.
        const float name = width("Name", pill.Find("Name")->GetComponent<Label>()->Text());
        // The value changes during play: its slot holds any count of the game, up to two digits.
        const float value = std::max(
            width("Value", pill.Find("Value")->GetComponent<Label>()->Text()), width("Value", WidestValue));
        Place(*pill.Find("Name"), Theme::PillPadding, name);
        Place(*pill.Find("Value"), Theme::PillPadding + name + Theme::SmallGap, value);
        // With a padding of 20, a name of 50, a gap of 10 and a value of 30, the value starts at
        // 80 and the pill is 130 wide.
        pill.SetSize({2 * Theme::PillPadding + name + Theme::SmallGap + value, Theme::PillHeight});
    }

private:
    static void Place(Node& label, float left, float width)
    {
        // Anchored to the left edge over the full height, so a position is a plain distance from
        // the pill's left.
        label.SetAnchors({0, 0}, {0, 1});
        label.SetPivot({0, 0.5f});
        label.SetSizeDelta({width, 0});
        label.SetAnchoredPosition({left, 0});
    }
};

} // namespace

Widget StatPill(std::string name, std::string value)
{
    // The name is copied here for the node and moved into its label only below.
    Widget pill = Box(name, {Theme::ContentWidth / 2, Theme::PillHeight});
    pill->AddComponent<Panel>(Theme::PanelFill, Theme::PillHeight / 2).SetRaycastTarget(false);
    for (auto [child, text, style] : {std::tuple {"Name", std::move(name), &Theme::PillName},
             std::tuple {"Value", std::move(value), &Theme::PillValue}}) {
        Node& label = pill->CreateChild(child);
        label.Stretch();
        label.AddComponent<Label>(text, *style);
    }
    pill->AddComponent<FitPillToText>();
    return pill;
}

Label& StatPillValue(Node& pill)
{
    // Works only on a pill from StatPill: the child and its label are taken without a check.
    return *pill.Find("Value")->GetComponent<Label>();
}

} // namespace Kavelo
