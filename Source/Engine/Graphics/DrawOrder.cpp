/*
 * Turns the node tree into one frame's drawing in two steps. Collect walks the tree from the
 * canvas down, handing each node a copy of what its ancestors decided (transform, alpha, clip,
 * layer), and CollectGraphics sorts the result by layer and order. BuildDrawList lets each visible
 * graphic write its commands and puts clip commands around them; it does not sort, so its list
 * must arrive in drawing order.
 */
#include "Engine/Graphics/DrawOrder.h"

#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Graphic.h"
#include "Engine/Graphics/RectMask.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Scene/Stage.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <iterator>

namespace Kavelo {

namespace {

// The upright box around the four transformed corners, so a rotated mask clips to its enclosing
// box: a 100 by 100 pixel square turned by 45 degrees gives about 141 by 141.
Rect ScreenBounds(Stage& stage, const Affine& world, const Rect& local)
{
    Vec2 corners[] = {
        local.Min(), {local.X + local.Width, local.Y}, local.Max(), {local.X, local.Y + local.Height}};
    Vec2 min {1e30f, 1e30f}, max {-1e30f, -1e30f};
    for (auto corner : corners) {
        Vec2 screen = stage.CanvasToScreen(world.Apply(corner));
        min = {std::min(min.x, screen.x), std::min(min.y, screen.y)};
        max = {std::max(max.x, screen.x), std::max(max.y, screen.y)};
    }
    return Rect::FromMinMax(min, max);
}

void Collect(
    Stage& stage, Node& node, Vec2 parentSize, PlacedGraphic inherited, std::vector<PlacedGraphic>& out)
{
    if (!node.ActiveInHierarchy())
        return;
    inherited.World = inherited.World * node.LocalTransformIn(parentSize);
    const Vec2 size = node.SizeIn(parentSize);
    const Rect local = node.LocalRectOfSize(size);
    bool hasGraphic = false;
    // All settings are gathered before a graphic is placed, so a group or mask listed after the
    // graphic on the same node still applies to it.
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        auto& component = node.ComponentAt(i);
        if (!component.IsActiveAndEnabled())
            continue;
        switch (component.Kind()) {
        case ComponentKind::CanvasGroup: {
            auto& group = static_cast<CanvasGroup&>(component);
            inherited.Alpha *= group.Alpha();
            inherited.BlocksRaycasts = inherited.BlocksRaycasts && group.BlocksRaycasts();
            inherited.Interactable = inherited.Interactable && group.Interactable();
            break;
        }
        case ComponentKind::SortingGroup: {
            auto& sorting = static_cast<SortingGroup&>(component);
            // Layer and order replace the inherited ones rather than adding to them, so the
            // innermost sorting group decides.
            inherited.Layer = stage.Layers().IndexOf(sorting.Layer());
            inherited.Order = sorting.Order();
            break;
        }
        case ComponentKind::RectMask: {
            Rect bounds = ScreenBounds(stage, inherited.World, local);
            inherited.Clip = inherited.Clip ? inherited.Clip->Intersect(bounds) : bounds;
            break;
        }
        case ComponentKind::Graphic:
            hasGraphic = true;
            break;
        case ComponentKind::Other:
            break;
        }
    }
    if (hasGraphic)
        for (size_t i = 0; i < node.ComponentCount(); ++i) {
            auto& component = node.ComponentAt(i);
            if (component.Kind() == ComponentKind::Graphic && component.IsActiveAndEnabled()) {
                PlacedGraphic placed = inherited;
                placed.Drawn = &static_cast<Graphic&>(component);
                placed.Local = local;
                out.push_back(placed);
            }
        }
    for (size_t i = 0; i < node.ChildCount(); ++i)
        Collect(stage, node.Child(i), size, inherited, out);
}

} // namespace

std::vector<PlacedGraphic> CollectGraphics(Stage& stage)
{
    std::vector<PlacedGraphic> graphics;
    // What no sorting group places draws in the layer named "Default", wherever that stands.
    PlacedGraphic root;
    root.Layer = stage.Layers().IndexOf(SortingLayers::DefaultName);
    // The canvas is the root: its size is its own, whatever is passed for a parent's.
    Collect(stage, stage.Canvas(), {}, root, graphics);
    // Must be stable: graphics equal in layer and order keep the tree order in which Collect added
    // them.
    std::stable_sort(graphics.begin(), graphics.end(), [](const PlacedGraphic& a, const PlacedGraphic& b) {
        return a.Layer != b.Layer ? a.Layer < b.Layer : a.Order < b.Order;
    });
    return graphics;
}

DrawList BuildDrawList(Stage& stage, const std::vector<PlacedGraphic>& graphics)
{
    DrawList list;
    std::optional<Rect> openClip;
    std::vector<DrawCommand> commands;
    for (const auto& placed : graphics) {
        if (placed.Alpha <= 0 || (placed.Clip && placed.Clip->Empty()))
            continue;
        // A graphic draws into this scratch list first, so one that throws halfway leaves nothing
        // in the frame and the others still draw.
        commands.clear();
        DrawContext context {stage, placed.World, placed.Alpha, commands, placed.Local};
        try {
            placed.Drawn->Draw(context);
        } catch (...) {
            MainLoop::ReportUnhandled(std::current_exception(), "drawing");
            continue;
        }
        if (commands.empty())
            continue;
        // Neighbours with the same clip share one pair. Clips A, A, B, none give begin A, end,
        // begin B, end; the old clip closes first because clips do not nest.
        if (placed.Clip != openClip) {
            if (openClip)
                list.Commands.emplace_back(EndClipCommand {});
            if (placed.Clip)
                list.Commands.emplace_back(BeginClipCommand {*placed.Clip});
            openClip = placed.Clip;
        }
        list.Commands.insert(list.Commands.end(), std::make_move_iterator(commands.begin()),
            std::make_move_iterator(commands.end()));
    }
    if (openClip)
        list.Commands.emplace_back(EndClipCommand {});
    return list;
}

} // namespace Kavelo
