/*
 * Builds the two passing banners and the waiting card as node trees, each under a stretched view
 * node of its own in the given layer. In each, the view holds the animator and the view component,
 * and the panel below it holds the visible card. The view component gets a weak reference to one
 * label, which is looked up by node name once the card is in place. Both banners go through one
 * template and run on triggers, while the waiting card runs on a key that is on or off.
 */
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

constexpr float Inside = Theme::ContentWidth - 2 * Theme::PanelPadding;

const std::string ShowTrigger = "Show";
const std::string HideTrigger = "Hide";

const LabelStyle BannerText = Theme::Aligned(Theme::Heading, TextAlign::Center);

// Copies BannerText, so it must stay below it: constants in one file are initialised from top to
// bottom.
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
    // The fill is smaller than the strip by the rim's width on each side, so the accent panel
    // behind shows as the rim. Its corner radius shrinks by the same width to keep the rim even
    // around the corners.
    fill.SetSizeDelta({-2 * Theme::RimWidth, -2 * Theme::RimWidth});
    fill.AddComponent<Panel>(Theme::PanelFill, Theme::ButtonRadius - Theme::RimWidth).SetRaycastTarget(false);
    Node& column = Mount(fill, Column({.Align = LayoutGroup::Cross::Center}, lines));
    column.SetAnchor({0.5f, 0.5f});
    return strip;
}

/// A banner over the board that a trigger shows for a moment and that leaves by itself: its strip of
/// lines in a panel of its own, and its view, which writes into the line of the given name.
template <typename View>
View& BuildBanner(Node& layer, const char* name, float height, Children lines, const char* textLine)
{
    Node& view = layer.CreateChild(name);
    view.Stretch();
    Node& panel = ModalPanel(view, false);
    Node& strip = HoldCard(panel, BannerStrip(height, std::move(lines)));
    // The animator sits on the view and not on the panel, because its clips switch the panel on
    // and off.
    auto& animator = view.AddComponent<Animator>(ToastController(ShowTrigger, HideTrigger));
    auto& banner = view.AddComponent<View>(
        MultipleText({WeakRef<Label>(Named<Label>(strip, textLine))}), ShowTrigger, HideTrigger);
    banner.SetAnimator(animator);
    return banner;
}

} // namespace

JuiceBoxModal& BuildJuiceBox(Node& layer)
{
    // The name must match the one given to BuildBanner, which finds the label by it.
    Widget line = Text("", BannerText, Inside);
    line->SetName("Message");
    return BuildBanner<JuiceBoxModal>(layer, "JuiceBox", Theme::BannerHeight, {std::move(line)}, "Message");
}

LockedRoundModal& BuildLockedRound(Node& layer)
{
    Widget name = Text("", ScorerText, Inside);
    name->SetName("Scorer");
    Widget scored = Text("scored", Theme::Body, Inside);
    scored->SetName("Scored");
    // The strip's height is fixed up front, so it is summed from both lines plus two small gaps;
    // another line would need its height added here.
    const float height = LineHeight(ScorerText) + LineHeight(Theme::Body) + 2 * Theme::SmallGap;
    return BuildBanner<LockedRoundModal>(
        layer, "LockedRound", height, {std::move(name), std::move(scored)}, "Scorer");
}

WaitingForOpponentView& BuildWaiting(Node& layer)
{
    Node& view = layer.CreateChild("Waiting");
    view.Stretch();
    Node& panel = ModalPanel(view, false);
    Widget countdown = Text("", Theme::Score, Inside);
    countdown->SetName("Countdown");
    Node& card = HoldCard(panel,
        Card({.Gap = Theme::SmallGap, .Align = LayoutGroup::Cross::Center},
            {
                Text("Waiting for your opponent", Theme::Body, Inside),
                std::move(countdown),
            }));
    // Made before the view, whose constructor takes it. No clip time ends the waiting: the card
    // stays until the key is cleared.
    auto& animator = view.AddComponent<Animator>(PanelController(WaitingForOpponentView::IsVisibleKey()));
    return view.AddComponent<WaitingForOpponentView>(
        animator, MultipleText({WeakRef<Label>(Named<Label>(card, "Countdown"))}));
}

} // namespace Kavelo::OverlayScene
