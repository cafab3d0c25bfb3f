/*
 * Runs a stage on the real renderer without a window, and gives tests the means to measure,
 * picture and touch it. Draw stores the draw list in Frame, which ExpectEverythingOnScreen reads,
 * and renders it into Target, whose pixels WritePng encodes, so both show the last Draw and not
 * later changes. The checks of texts and controls walk the live node tree instead and need no
 * Draw. They compare rectangles in canvas space, which WorldRect and Ink work out from the nodes'
 * transforms.
 */
#include "Scenes/SceneTesting.h"

#include "Engine/Drawing/ITextMeasurer.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Toggle.h"
#include "Platform/Graphics/ImageCodec.h"
#include "Scenes/Theme/Theme.h"
#include "Support/Fakes.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <glm/common.hpp>
#include <gtest/gtest.h>
#include <iostream>
#include <tuple>
#include <variant>
#include <vector>

namespace Kavelo::Testing {

namespace {

/// The modal that a node stands on, or null for the page below every modal: a panel with a canvas
/// group over the whole canvas.
const Node* LayerOf(const Node& node, const Vec2 canvas)
{
    // Climbs from the node itself, and the nearest match wins. All the signs must meet on one
    // node: a dialog's panel that is smaller than the canvas is passed over, and the climb goes on
    // to the scrim around it.
    for (const Node* at = &node; at; at = at->Parent())
        if (at->GetComponent<Panel>() && at->GetComponent<CanvasGroup>() && at->Size() == canvas)
            return at;
    return nullptr;
}

bool Unseen(const Label& label, TextRules::Unseen skip)
{
    // A label with alpha 1 under a group with alpha 0 shows the difference: OwnAlpha still has it
    // checked, WithGroups passes it over.
    switch (skip) {
    case TextRules::Unseen::Checked:
        return false;
    case TextRules::Unseen::OwnAlpha:
        return label.Alpha() <= 0;
    case TextRules::Unseen::WithGroups:
        return ShownAlpha(label) <= 0;
    }
    return false;
}

} // namespace

std::string SizeName(const ScreenSize& size)
{
    return fmt::format("{}x{}", size.Width, size.Height);
}

// Members are constructed in the order of their declaration, so Target comes before the three that
// use its canvas, and those come before Stage, which is handed them. Keep that order in the
// struct.
OffscreenStage::OffscreenStage(MainLoop& loop, const ScreenSize& size)
    : Size(size), Target(size.Width, size.Height), Renderer(Target.Canvas()), Measurer(Target.Canvas()),
      Images(Target.Canvas()), Stage(loop, {Renderer, Measurer, &Images})
{
    Stage.SetScreen({{float(size.Width), float(size.Height)}, size.Safe});
}

void OffscreenStage::Draw()
{
    Frame = Stage.BuildDrawList();
    Renderer.Render(Frame);
}

Rect WorldRect(const Node& node)
{
    // Two opposite corners are transformed and then sorted, because a negative scale swaps them.
    // Corners that land on (10, 0) and (4, 8) give a rectangle from (4, 0) to (10, 8).
    Rect local = node.LocalRect();
    Vec2 a = node.LocalToWorld(local.Min());
    Vec2 b = node.LocalToWorld(local.Max());
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

bool Inside(const Rect& inner, const Rect& outer, float slack)
{
    // The slack widens outer on every side. With the default of 0.5, a right edge at 100.4 still
    // lies inside a rectangle that ends at 100, and one at 100.6 does not.
    return inner.X >= outer.X - slack && inner.Y >= outer.Y - slack &&
        inner.X + inner.Width <= outer.X + outer.Width + slack &&
        inner.Y + inner.Height <= outer.Y + outer.Height + slack;
}

std::string Describe(const Rect& rect)
{
    return fmt::format("({}, {} {}x{})", rect.X, rect.Y, rect.Width, rect.Height);
}

float ShownAlpha(const Graphic& graphic)
{
    float alpha = graphic.Alpha();
    // Starts at the graphic's own node, so a group beside it counts too. The alphas multiply: 1
    // under two groups of 0.5 gives 0.25, and a single group at 0 hides everything below it.
    for (const Node* node = &graphic.Owner(); node; node = node->Parent())
        if (auto group = node->GetComponent<CanvasGroup>())
            alpha *= group->Alpha();
    return alpha;
}

Rect Ink(const Label& label, ITextMeasurer& measurer)
{
    const LabelStyle& style = label.GetStyle();
    float widest = 0;
    const auto lines = label.Lines();
    for (const std::string& line : lines)
        widest = std::max(widest, measurer.Width(line, style.Font, style.Size));
    Rect box = label.Owner().LocalRect();
    // In a box at 10 that is 100 wide, a widest line of 40 starts at 10 when aligned left, at 70
    // when aligned right and at 40 when centred.
    float x = style.Align == TextAlign::Left ? box.X
        : style.Align == TextAlign::Right    ? box.X + box.Width - widest
                                             : box.Center().x - widest / 2;
    // Counts the font size once per line with nothing between the lines, so three lines at size 20
    // are 60 high. The block is centred on the middle of the box, whatever the alignment.
    float height = style.Size * float(lines.size());
    Vec2 a = label.Owner().LocalToWorld({x, box.Center().y - height / 2});
    Vec2 b = label.Owner().LocalToWorld({x + widest, box.Center().y + height / 2});
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

void ExpectTextsInTheirPanels(OffscreenStage& drawn, const TextRules& rules)
{
    // Holds the labels already checked. Each new one is compared with these and then added, so a
    // pair is looked at once.
    std::vector<std::tuple<std::string, Rect, const Node*>> inks;
    for (const Label* label : drawn.Stage.Canvas().GetComponentsInChildren<Label>()) {
        const auto lines = label->Lines();
        if (lines.empty() || Unseen(*label, rules.Skip))
            continue;
        if (rules.Whole) {
            // Looks for the single ellipsis character in UTF-8; three separate dots in a text do
            // not count as a cut.
            for (const auto& line : lines)
                EXPECT_EQ(line.find("\xE2\x80\xA6"), std::string::npos) << label->Text() << " is cut short";
        }
        const Rect ink = Ink(*label, drawn.Measurer);
        EXPECT_LE(ink.Width, WorldRect(label->Owner()).Width + 0.5f)
            << label->Text() << " is wider than its box";
        // A text on the felt itself is held by the whole canvas.
        const Node* holder = label->Owner().Parent();
        // Stops at the nearest panel above the label, or at the root if there is none. The climb
        // begins at the parent, so a panel on the label's own node does not hold it, and the label
        // needs a parent.
        while (holder->Parent() && !holder->GetComponent<Panel>())
            holder = holder->Parent();
        EXPECT_TRUE(Inside(ink, WorldRect(*holder))) << label->Text() << " " << Describe(ink) << " leaves "
                                                     << holder->Name() << " " << Describe(WorldRect(*holder));
        // When layers may not overlap, every label gets the same null layer, so all of them are
        // compared with each other.
        const Node* layer =
            rules.LayersMayOverlap ? LayerOf(label->Owner(), drawn.Stage.CanvasSize()) : nullptr;
        for (const auto& [other, otherInk, otherLayer] : inks) {
            if (otherLayer != layer || (rules.SameWordsMayOverlap && other == label->Text()))
                continue;
            EXPECT_TRUE(ink.Intersect(otherInk).Empty()) << label->Text() << " overlaps " << other;
        }
        inks.emplace_back(label->Text(), ink, layer);
        // The size that counts is the one after scaling: style size 20 under a world scale of 0.5
        // is judged as 10.
        EXPECT_GE(label->GetStyle().Size * label->Owner().WorldScale().y, Theme::MinTextSize - 0.01f)
            << label->Text() << " is too small to read";
    }
}

void ExpectTouchTargets(OffscreenStage& drawn)
{
    std::vector<const Node*> controls;
    for (const Button* button : drawn.Stage.Canvas().GetComponentsInChildren<Button>())
        controls.push_back(&button->Owner());
    for (const Toggle* toggle : drawn.Stage.Canvas().GetComponentsInChildren<Toggle>())
        controls.push_back(&toggle->Owner());
    // With no controls the loop below would pass without checking anything.
    EXPECT_FALSE(controls.empty());
    for (const Node* control : controls) {
        const Rect rect = WorldRect(*control);
        EXPECT_GE(rect.Width, Theme::TouchTarget - 0.01f) << control->Name();
        EXPECT_GE(rect.Height, Theme::TouchTarget - 0.01f) << control->Name();
    }
}

void ExpectEverythingOnScreen(OffscreenStage& drawn)
{
    const Rect screen {0, 0, float(drawn.Size.Width), float(drawn.Size.Height)};
    for (const DrawCommand& command : drawn.Frame.Commands) {
        // A kind of command without a Bounds member yields an empty rectangle, which the test
        // below skips.
        const Rect bounds = std::visit(
            [](const auto& c) {
                if constexpr (requires { c.Bounds; })
                    return c.Bounds;
                else
                    return Rect {};
            },
            command);
        // What lies wholly off the screen is never seen: the undealt bones wait beside the table.
        if (bounds.Empty() || bounds == screen || bounds.Intersect(screen).Empty())
            continue;
        // A command that is partly off the screen is still checked. On the 360x640 screen, whose
        // safe area begins at 24, a top edge at 23 passes by the slack of 1 and one at 20 fails.
        EXPECT_TRUE(Inside(bounds, drawn.Size.Safe, 1))
            << "command " << command.index() << " at " << Describe(bounds);
    }
}

void ExpectNothingRedrawn(Stage& stage, TestLoop& loop, Seconds time)
{
    const int rendered = stage.FramesRendered();
    // The loop keeps turning for the whole time, so a stage where something still moves would add
    // to the count.
    loop.RunFor(time);
    EXPECT_EQ(stage.FramesRendered(), rendered) << "drawn again at rest";
}

void WritePng(OffscreenStage& drawn, const std::string& folder, const std::string& name)
{
    const auto path = std::filesystem::path(testing::TempDir()) / folder / (name + ".png");
    std::filesystem::create_directories(path.parent_path());
    const auto bytes = EncodePng(drawn.Target.Pixels());
    // Binary mode keeps the bytes unchanged on platforms that translate line ends. The stream is a
    // temporary and closes at the end of the statement, so the file is complete before its path is
    // printed.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::cout << "wrote " << path.string() << "\n";
}

Button* FindButton(Stage& stage, const std::string& label)
{
    for (Button* button : stage.Canvas().GetComponentsInChildren<Button>()) {
        auto labels = button->Owner().GetComponentsInChildren<Label>();
        // Only the first label decides. A button without labels is passed over, and of two that
        // read alike the first one listed is returned.
        if (!labels.empty() && labels.front()->Text() == label)
            return button;
    }
    return nullptr;
}

void TapAt(Stage& stage, TestLoop& loop, Vec2 canvas)
{
    // Converted once, before any frame runs, so the finger lifts where it came down even if the
    // node moves in between. The frame after each event keeps down and up apart.
    const Vec2 at = stage.CanvasToScreen(canvas);
    for (auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
        stage.Input().Push(PointerEvent {phase, 0, at});
        loop.RunFrames(1);
    }
}

void Tap(Stage& stage, TestLoop& loop, const Node& node)
{
    // Aims at the middle of the node as it stands now and does not ask whether something covers
    // it; the stage's input decides who gets the tap.
    TapAt(stage, loop, node.LocalToWorld(node.LocalRect().Center()));
}

} // namespace Kavelo::Testing
