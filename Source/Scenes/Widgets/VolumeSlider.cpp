/*
 * Assembles a slider from plain panels: a clear press area, a groove, and the fill and knob that
 * the Slider is given to move.
 */
#include "Scenes/Widgets/VolumeSlider.h"

#include "Engine/Graphics/Panel.h"
#include "Engine/Widgets/Slider.h"
#include "Scenes/Theme/Theme.h"

namespace Kavelo {

namespace {

constexpr float GrooveHeight = 28;
constexpr float KnobSize = 76;

} // namespace

Widget VolumeSlider(float width, Node*& slider)
{
    Widget row = Box("VolumeRow", {width, Theme::TouchTarget});
    // The row centres this narrower node. At a width of 600 the slider is 524 wide, which leaves
    // 38, half a knob, at either end.
    Node& volume = Mount(*row, Box("Volume", {width - KnobSize, Theme::TouchTarget}));
    // A borrowed pointer: the row owns the node, so it is valid only as long as the row's tree
    // lives.
    slider = &volume;
    // The whole height answers the finger, not only the groove.
    volume.AddComponent<Panel>(Color::Clear());
    Node& groove = volume.CreateChild("Groove");
    groove.SetAnchors({0, 0.5f}, {1, 0.5f});
    groove.SetSizeDelta({0, GrooveHeight});
    // The groove, fill and knob take no presses, which leaves them to the clear panel.
    groove.AddComponent<Panel>(Theme::QuietFill, GrooveHeight / 2).SetRaycastTarget(false);
    Node& fill = groove.CreateChild("Fill");
    fill.Stretch();
    fill.AddComponent<Panel>(Theme::Accent, GrooveHeight / 2).SetRaycastTarget(false);
    Node& knob = groove.CreateChild("Knob");
    knob.SetAnchor({1, 0.5f});
    knob.SetSize({KnobSize, KnobSize});
    knob.AddComponent<Panel>(Theme::Text, KnobSize / 2).SetRaycastTarget(false);
    auto& control = volume.AddComponent<Slider>(0.0f, 1.0f, 1.0f);
    control.SetFill(&fill);
    control.SetHandle(&knob);
    return row;
}

} // namespace Kavelo
