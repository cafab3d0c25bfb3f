/*
 * Builds the two message boxes as detached widget trees that the caller mounts. Each gets a
 * CanvasGroup and an EaseIn, and the toast alone hands EaseIn a second time, Theme::ToastShownFor.
 */
#include "Scenes/Widgets/Notices.h"

#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Panel.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/EaseIn.h"
#include "Scenes/Widgets/Text.h"

namespace Kavelo {

Widget Banner(std::string text)
{
    Widget banner = Box("Banner", {Theme::ContentWidth, Theme::BannerHeight});
    banner->AddComponent<CanvasGroup>();
    banner->AddComponent<Panel>(Theme::Accent, Theme::ButtonRadius);
    Node& fill = banner->CreateChild("Fill");
    fill.Stretch();
    // The fill is smaller than the banner by the rim on each side, so the accent panel behind it
    // shows as a border.
    fill.SetSizeDelta({-2 * Theme::RimWidth, -2 * Theme::RimWidth});
    // The radius shrinks by the rim as well, which keeps the border equally wide around the
    // corners.
    fill.AddComponent<Panel>(Theme::PanelFill, Theme::ButtonRadius - Theme::RimWidth);
    LabelStyle style = Theme::Heading;
    style.Align = TextAlign::Center;
    FillWithText(fill, std::move(text), style, Theme::PanelPadding);
    banner->AddComponent<EaseIn>(Theme::BannerDuration);
    return banner;
}

Widget Toast(std::string text)
{
    Widget toast = Box("Toast", {Theme::ContentWidth, Theme::ToastHeight});
    toast->AddComponent<CanvasGroup>();
    toast->AddComponent<Panel>(Theme::PanelFill, Theme::ToastHeight / 2);
    FillWithText(*toast, std::move(text), Theme::Body, Theme::PanelPadding);
    toast->AddComponent<EaseIn>(Theme::BannerDuration, Theme::ToastShownFor);
    return toast;
}

} // namespace Kavelo
