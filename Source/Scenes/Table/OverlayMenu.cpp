/*
 * Builds the in-game menu as a node tree under the overlay layer and wires it up. The local
 * helpers make single rows, and BuildGameMenu stacks them in a card on a modal panel. It then
 * finds the finished parts again by node name and hands them to the GameMenu component. The names
 * set on the rows are therefore part of the wiring: renaming one without its lookup makes
 * Descendant throw while the scene is being built.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Layout/LayoutGroup.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Toggle.h"
#include "Scenes/Table/OverlayLayout.h"
#include "Scenes/Table/OverlayParts.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Buttons.h"
#include "Scenes/Widgets/Card.h"
#include "Scenes/Widgets/ChoiceRow.h"
#include "Scenes/Widgets/Handlers.h"
#include "Scenes/Widgets/Stack.h"
#include "Scenes/Widgets/Text.h"
#include "UI/Helpers/ToggleGroupController.h"
#include "UI/Menus/GameMenu.h"

#include <utility>

namespace Kavelo::OverlayScene {

namespace {

constexpr float Inside = Theme::ContentWidth - 2 * Theme::PanelPadding;
// Two halves and the gap between them fill the inside width exactly: with 800 inside and a gap of
// 20, each is 390.
constexpr float HalfInside = (Inside - Theme::SmallGap) / 2;
constexpr float TrackHeight = 20;
constexpr float HandleSize = 84;
/// The words before a control on its row.
constexpr float CaptionWidth = 250;
// What the caption and the gap leave over, so that a setting's row is as wide as the buttons below
// it.
constexpr float ControlWidth = Inside - CaptionWidth - Theme::SmallGap;

/// The volume: a gold fill along a dark track, and a light knob to drag; the whole row takes a press.
Widget VolumeSlider()
{
    Widget row = Box("Volume", {ControlWidth, Theme::TouchTarget});
    // Invisible, but a target for the pointer over the whole height of the row.
    row->AddComponent<Panel>(Color::Clear());
    Node& track = row->CreateChild("Track");
    track.SetAnchors({0, 0.5f}, {1, 0.5f});
    // The anchors span the row's width and the negative delta takes 84 off it, which leaves 42
    // units at each end for the half of the knob that overhangs the track.
    track.SetSizeDelta({-HandleSize, TrackHeight});
    // Track, fill and knob all let the pointer through, so a press lands on the row's own panel,
    // where the slider sits.
    track.AddComponent<Panel>(Theme::QuietFill, TrackHeight / 2).SetRaycastTarget(false);
    Node& fill = track.CreateChild("Fill");
    fill.SetAnchors({0, 0}, {1, 1});
    fill.SetSizeDelta({0, 0});
    fill.AddComponent<Panel>(Theme::Accent, TrackHeight / 2).SetRaycastTarget(false);
    Node& handle = track.CreateChild("Handle");
    handle.SetAnchor({0, 0.5f});
    handle.SetSize({HandleSize, HandleSize});
    handle.AddComponent<Panel>(Theme::Text, HandleSize / 2).SetRaycastTarget(false);
    auto& slider = row->AddComponent<Slider>(0, 1, 1);
    slider.SetFill(&fill);
    slider.SetHandle(&handle);
    return row;
}

/// An on-off switch: a dark square that holds a gold check mark while on, beside its words.
Widget Switch(const std::string& words)
{
    const float box = Theme::TouchTarget;
    Widget toggle = Box("Switch", {box, box});
    toggle->AddComponent<Panel>(Theme::QuietFill, Theme::ButtonRadius);
    Node& mark = toggle->CreateChild("On");
    mark.Stretch();
    mark.AddComponent<Panel>(Theme::Accent, Theme::ButtonRadius).SetRaycastTarget(false);
    Node& check = mark.CreateChild("Check");
    check.SetSize({Theme::IconSize, Theme::IconSize});
    check.AddComponent<Image>("UiCheck", Theme::TextOnGold).SetRaycastTarget(false);
    // The toggle is given only the gold mark; the check is a child of that mark and so shows and
    // hides along with it.
    toggle->AddComponent<Toggle>(true).SetMark(&mark);
    LabelStyle style = Theme::Body;
    style.Align = TextAlign::Left;
    Widget row = Row({.Gap = Theme::SmallGap, .Align = LayoutGroup::Cross::Center},
        {
            Text(words, style, Inside - box - Theme::SmallGap),
            std::move(toggle),
        });
    // The row gets a name of its own, while the square inside keeps the name "Switch", by which
    // the menu finds the Toggle.
    row->SetName("SpinnerHighlight");
    return row;
}

/// A setting: its name at the left, its control beside it.
Widget Setting(const std::string& name, const Widget& control)
{
    LabelStyle style = Theme::Body;
    style.Align = TextAlign::Left;
    Widget row = Row({.Gap = Theme::SmallGap, .Align = LayoutGroup::Cross::Center},
        {
            Text(name, style, CaptionWidth),
            Widget(control.Release()),
        });
    // This names the row after its caption, such as "Sound"; the control inside keeps its own
    // name, "Volume", for the lookup.
    row->SetName(name);
    return row;
}

} // namespace

GameMenu& BuildGameMenu(Node& layer)
{
    Node& view = layer.CreateChild("GameMenu");
    view.Stretch();
    Node& panel = ModalPanel(view, true);

    Widget stats = QuietButton("Statistics", {}, Inside);
    stats->SetName("Stats");
    Widget mute = QuietButton("Mute", {}, HalfInside);
    Widget resign = QuietButton("Resign", {}, HalfInside);
    Widget commands = Row({.Gap = Theme::SmallGap}, {std::move(mute), std::move(resign)});
    commands->SetName("ResignAndMute");
    // The gap is given again because these options are set as a whole. Centring lets one command
    // stand in the middle when the other is hidden.
    commands->GetComponent<LayoutGroup>()->SetOptions(
        {.Gap = Theme::SmallGap, .Align = LayoutGroup::Cross::Center, .Justify = LayoutGroup::Cross::Center});
    // Full width, so that the chosen one has room for its check mark and its word.
    Widget haptics = ChoiceRow({"Off", "Low", "High"}, 2, {}, Inside);
    haptics->SetName("HapticsChoices");
    Widget close = PrimaryButton("Close", {}, Inside);

    constexpr float gap = Theme::SmallGap;
    Node& card = HoldCard(panel,
        Card({.Gap = gap, .Align = LayoutGroup::Cross::Center},
            {
                Text("Menu", Theme::Title, Inside),
                Setting("Sound", VolumeSlider()),
                Text("Haptics", Theme::Caption, Inside),
                std::move(haptics),
                Switch("Highlight the spinner"),
                std::move(stats),
                std::move(commands),
                std::move(close),
            }));
    Node& column = Descendant(card, "Column");
    // The fitter goes on the card's parent and computes the height from its own copy of the gap,
    // so it must get the same value as the card's column above.
    card.Parent()->AddComponent<FitToColumn>(column, gap, Theme::PanelPadding);

    Node& hapticsRow = Descendant(card, "HapticsChoices");
    auto& selector = hapticsRow.AddComponent<ToggleGroupController>();
    selector.ResetToggleItems();

    // The animator sits on the view because the clips' paths, such as "Panel/SafeArea/...", start
    // below the node that holds it.
    auto& animator = view.AddComponent<Animator>(PanelController("Show"));
    Node& commandRow = Descendant(card, "ResignAndMute");
    auto& menu = view.AddComponent<GameMenu>(GameMenu::Parts {
        .Animator = animator,
        .StatsContainer = Descendant(card, "Stats"),
        .ResignAndMuteContainer = commandRow,
        .StatsButton = Named<Button>(card, "Stats"),
        .ResignButton = Named<Button>(commandRow, "Resign"),
        .MuteButton = Named<Button>(commandRow, "Mute"),
        .HapticsSelector = selector,
        .SpinnerHighlightSwitch = Named<Toggle>(card, "Switch"),
        .VolumeSlider = Named<Slider>(card, "Volume"),
    });
    // Bound last, since the handler needs the menu, which exists only now. The capture refers to
    // the component itself, not to a local, so it stays valid after this function returns.
    Bind(Named<Button>(card, "Close"), [&menu] { menu.Hide(); });
    return menu;
}

} // namespace Kavelo::OverlayScene
