#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Scenes/Table/OverlayParts.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Card.h"
#include "Scenes/Widgets/Stack.h"
#include "Scenes/Widgets/Text.h"
#include "UI/Helpers/MultipleText.h"
#include "UI/Menus/JuiceBoxModal.h"
#include "UI/Menus/LockedRoundModal.h"
#include "UI/Menus/WaitingForOpponentView.h"

#include <utility>

namespace Kavelo::OverlayScene {

namespace {

const std::string ShowTrigger = "Show";
const std::string HideTrigger = "Hide";

const LabelStyle BannerText = [] {
    LabelStyle style = Theme::Heading;
    style.Align = TextAlign::Center;
    return style;
}();

const LabelStyle ScorerText = [] {
    LabelStyle style = BannerText;
    style.Fill = Theme::Accent;
    return style;
}();

/// The gold-rimmed dark strip of a banner, holding its lines from the top down.
Widget BannerStrip(float height, Children lines)
{
    Widget strip = Box("Banner", {Theme::ContentWidth, height});
    strip->AddComponent<Panel>(Theme::Accent, Theme::ButtonRadius).SetRaycastTarget(false);
    Node& fill = strip->CreateChild("Fill");
    fill.Stretch();
    fill.SetSizeDelta({-2 * Theme::RimWidth, -2 * Theme::RimWidth});
    fill.AddComponent<Panel>(Theme::PanelFill, Theme::ButtonRadius - Theme::RimWidth).SetRaycastTarget(false);
    Node& column = Mount(fill, Column({.Align = LayoutGroup::Cross::Center}, lines));
    column.SetAnchor({0.5f, 0.5f});
    return strip;
}

} // namespace

JuiceBoxModal& BuildJuiceBox(Node& layer)
{
    Node& view = layer.CreateChild("JuiceBox");
    view.Stretch();
    Node& panel = ModalPanel(view, false);
    const float inside = Theme::ContentWidth - 2 * Theme::PanelPadding;
    Widget line = Text("", BannerText, inside);
    line->SetName("Message");
    Node& strip = HoldCard(panel, BannerStrip(Theme::BannerHeight, {std::move(line)}));
    auto& animator = view.AddComponent<Animator>(ToastController(ShowTrigger, HideTrigger));
    auto& modal = view.AddComponent<JuiceBoxModal>(
        MultipleText({WeakRef<Label>(Named<Label>(strip, "Message"))}), ShowTrigger, HideTrigger);
    modal.SetAnimator(animator);
    return modal;
}

LockedRoundModal& BuildLockedRound(Node& layer)
{
    Node& view = layer.CreateChild("LockedRound");
    view.Stretch();
    Node& panel = ModalPanel(view, false);
    const float inside = Theme::ContentWidth - 2 * Theme::PanelPadding;
    Widget name = Text("", ScorerText, inside);
    name->SetName("Scorer");
    Widget scored = Text("scored", Theme::Body, inside);
    scored->SetName("Scored");
    const float height = LineHeight(ScorerText) + LineHeight(Theme::Body) + 2 * Theme::SmallGap;
    Node& strip = HoldCard(panel, BannerStrip(height, {std::move(name), std::move(scored)}));
    auto& animator = view.AddComponent<Animator>(ToastController(ShowTrigger, HideTrigger));
    auto& modal = view.AddComponent<LockedRoundModal>(
        MultipleText({WeakRef<Label>(Named<Label>(strip, "Scorer"))}), ShowTrigger, HideTrigger);
    modal.SetAnimator(animator);
    return modal;
}

WaitingForOpponentView& BuildWaiting(Node& layer)
{
    Node& view = layer.CreateChild("Waiting");
    view.Stretch();
    Node& panel = ModalPanel(view, false);
    const float inside = Theme::ContentWidth - 2 * Theme::PanelPadding;
    Widget countdown = Text("", Theme::Score, inside);
    countdown->SetName("Countdown");
    Node& card = HoldCard(panel,
        Card({.Gap = Theme::SmallGap, .Align = LayoutGroup::Cross::Center},
            {
                Text("Waiting for your opponent", Theme::Body, inside),
                std::move(countdown),
            }));
    auto& animator = view.AddComponent<Animator>(PanelController(WaitingForOpponentView::IsVisibleKey()));
    return view.AddComponent<WaitingForOpponentView>(
        animator, MultipleText({WeakRef<Label>(Named<Label>(card, "Countdown"))}));
}

} // namespace Kavelo::OverlayScene
