/*
 * Builds the chosen look of a choice: gold, a check mark and a caption beside it. The caption's
 * margins and the room reported to callers come from the same widths, so they must change
 * together.
 */
#include "Scenes/Widgets/ChoiceMark.h"

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Panel.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Text.h"

namespace Kavelo {

namespace {

/// From the choice's left edge to the caption: the check mark and a gap on either side of it.
constexpr float CaptionLeft = Theme::SmallGap + Theme::CheckSize + Theme::TinyGap;

} // namespace

const LabelStyle ChosenChoiceText = [] {
    LabelStyle style = Theme::ButtonText;
    style.Fill = Theme::TextOnGold;
    return style;
}();

float ChosenCaptionRoom(float width)
{
    return width - (CaptionLeft + Theme::TinyGap);
}

Panel& ChoiceMark(Node& mark, const std::string& text)
{
    auto& gold = mark.AddComponent<Panel>(Theme::Accent, Theme::ButtonRadius);
    gold.SetGradient(Theme::AccentLow);
    Node& check = mark.CreateChild("Check");
    check.SetAnchor({0, 0.5f});
    check.SetSize({Theme::CheckSize, Theme::CheckSize});
    check.SetAnchoredPosition({Theme::SmallGap + Theme::CheckSize / 2, 0});
    auto& tick = check.AddComponent<Image>("UiCheck", Theme::TextOnGold);
    tick.SetPreserveAspect(true);
    tick.SetRaycastTarget(false);
    Label& chosen = FillWithText(mark, text, ChosenChoiceText);
    // With a left margin of 40, a right one of 6 and a choice 200 wide, the caption is 154 wide
    // and shifts 17 right, so it starts 40 from the left edge and ends 6 from the right.
    chosen.Owner().SetSizeDelta({-(CaptionLeft + Theme::TinyGap), 0});
    chosen.Owner().SetAnchoredPosition({(CaptionLeft - Theme::TinyGap) / 2, 0});
    return gold;
}

} // namespace Kavelo
