#include "Scenes/Widgets/Badge.h"

#include "Engine/Graphics/Panel.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Text.h"

#include <string>

namespace Kavelo {

namespace {

/// More than a badge can hold is shown as a lower bound.
constexpr int MostShown = 99;
/// Each figure beyond the first widens the dot into a pill by about this share of the font size.
constexpr float FigureWidth = 0.6f;

} // namespace

Widget Badge(int count)
{
    const std::string text = count > MostShown ? std::to_string(MostShown) + "+" : std::to_string(count);
    const float width = Theme::BadgeSize + float(text.size() - 1) * Theme::BadgeText.Size * FigureWidth;
    Widget badge = Box("Badge", {width, Theme::BadgeSize});
    badge->AddComponent<Panel>(Theme::Warning, Theme::BadgeSize / 2).SetRaycastTarget(false);
    FillWithText(*badge, text, Theme::BadgeText);
    return badge;
}

} // namespace Kavelo
