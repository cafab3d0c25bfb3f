#include "Engine/Drawing/ITextMeasurer.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Toggle.h"
#include "Platform/Graphics/ImageCodec.h"
#include "Platform/Graphics/OffscreenCanvas.h"
#include "Platform/Graphics/SdlRenderer.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Avatar.h"
#include "Scenes/Widgets/BoneArt.h"
#include "Scenes/Widgets/Card.h"
#include "Scenes/Widgets/Flow.h"
#include "Scenes/Widgets/MenuCard.h"
#include "Scenes/Widgets/Screen.h"
#include "Scenes/Widgets/Text.h"
#include "Support/Fakes.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <glm/common.hpp>
#include <gtest/gtest.h>
#include <iostream>
#include <variant>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

// ---- The sample screens, built as a scene of the game would build them ----

constexpr float HalfWidth = (Theme::ContentWidth - Theme::SmallGap) / 2;

void MainMenu(Node& root)
{
    Mount(Screen(root),
        Flow(Theme::Gap,
            {
                Column({.Gap = Theme::Gap, .Align = LayoutGroup::Cross::Center},
                    {
                        BoneFan(),
                        Text("Kavelo!", Theme::Display, Theme::TitleWidth),
                    }),
                Column({.Gap = Theme::Gap},
                    {
                        Column({.Gap = Theme::SmallGap + Theme::LipDepth},
                            {
                                MenuCard({"Fives", "Score when the ends add up to fives", 1, 4}, {}),
                                MenuCard({"Draw", "Go out first, draw when stuck", 4, 2}, {}),
                                MenuCard({"Block", "No boneyard, no second chances", 6, 6}, {}),
                            }),
                        Row({.Gap = Theme::SmallGap},
                            {
                                QuietButton("Rules", {}, HalfWidth),
                                QuietButton("Settings", {}, HalfWidth),
                            }),
                    }),
            }));
}

Widget PlayerScore(std::string icon, Color disc, bool won, std::string name, std::string score)
{
    LabelStyle scoreStyle = Theme::Score;
    if (!won)
        scoreStyle.Fill = Theme::SecondaryText;
    return Column({.Gap = Theme::TinyGap, .Align = LayoutGroup::Cross::Center},
        {
            Avatar(std::move(icon), disc, won),
            Text(std::move(name), Theme::ScoreName, Theme::AvatarSize * 2),
            Text(std::move(score), scoreStyle, Theme::AvatarSize * 2),
        });
}

void GameOver(Node& root)
{
    Screen(root);
    constexpr float cardInside = Theme::ContentWidth - 2 * Theme::PanelPadding;
    constexpr float rematchWidth = cardInside * 0.62f;
    Mount(root,
        Modal({.Gap = Theme::Gap, .Align = LayoutGroup::Cross::Center, .Across = Theme::ContentWidth},
            {
                Text("You won by 35", Theme::Title, cardInside),
                Row({.Gap = Theme::Gap * 3},
                    {
                        PlayerScore("UiPlayer", Theme::Pips[0], true, "You", "155"),
                        PlayerScore("UiRobot", Theme::Warning, false, "Pro", "120"),
                    }),
                Row({.Gap = Theme::SmallGap},
                    {
                        PrimaryButton("Rematch", {}, rematchWidth),
                        QuietButton("Share", {}, cardInside - rematchWidth - Theme::SmallGap),
                    }),
            }));
}

// ---- Drawing with the real renderer ----

struct ScreenSize {
    int Width;
    int Height;
    /// Pixels from the top left: a status bar, a notch or a home bar take the rest.
    Rect Safe;
};

const ScreenSize Sizes[] = {
    {360, 640, {0, 24, 360, 600}},
    {428, 926, {0, 47, 428, 845}},
    {768, 1024, {0, 24, 768, 980}},
    {1024, 768, {0, 24, 1024, 724}},
};

struct Drawn {
    Drawn(const ScreenSize& size, const Stage::SceneBuilder& build)
        : Target(size.Width, size.Height), Renderer(Target.Canvas()), Measurer(Target.Canvas()),
          Images(Target.Canvas()), Stage(Loop.Loop, {Renderer, Measurer, &Images})
    {
        Stage.SetScreen({{float(size.Width), float(size.Height)}, size.Safe});
        Stage.LoadScene("Sample", build);
        // Long enough for every panel to ease in and settle.
        Loop.RunFor(Seconds(1));
        Frame = Stage.BuildDrawList();
        Renderer.Render(Frame);
    }

    TestLoop Loop;
    OffscreenCanvas Target;
    SdlRenderer Renderer;
    SdlTextMeasurer Measurer;
    SdlImageSizes Images;
    Kavelo::Stage Stage;
    DrawList Frame;
};

Rect WorldRect(const Node& node)
{
    Rect local = node.LocalRect();
    Vec2 a = node.LocalToWorld(local.Min());
    Vec2 b = node.LocalToWorld(local.Max());
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

bool Inside(const Rect& inner, const Rect& outer, float slack = 0.5f)
{
    return inner.X >= outer.X - slack && inner.Y >= outer.Y - slack &&
        inner.X + inner.Width <= outer.X + outer.Width + slack &&
        inner.Y + inner.Height <= outer.Y + outer.Height + slack;
}

std::string Describe(const Rect& rect)
{
    return fmt::format("({}, {} {}x{})", rect.X, rect.Y, rect.Width, rect.Height);
}

/// Where the letters of a label stand in canvas space: as wide as its widest drawn line, as high as
/// its font on each line.
Rect Ink(const Label& label, ITextMeasurer& measurer)
{
    const LabelStyle& style = label.GetStyle();
    float widest = 0;
    const auto lines = label.Lines();
    for (const std::string& line : lines)
        widest = std::max(widest, measurer.Width(line, style.Font, style.Size));
    Rect box = label.Owner().LocalRect();
    float x = style.Align == TextAlign::Left ? box.X
        : style.Align == TextAlign::Right    ? box.X + box.Width - widest
                                             : box.Center().x - widest / 2;
    float height = style.Size * float(lines.size());
    Vec2 a = label.Owner().LocalToWorld({x, box.Center().y - height / 2});
    Vec2 b = label.Owner().LocalToWorld({x + widest, box.Center().y + height / 2});
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

/// Every text stays in the panel that holds it, fits its own box, and touches no other text.
void ExpectTextsInTheirPanels(Drawn& drawn)
{
    std::vector<std::pair<std::string, Rect>> inks;
    for (const Label* label : drawn.Stage.Canvas().GetComponentsInChildren<Label>()) {
        if (label->Lines().empty())
            continue;
        const Rect ink = Ink(*label, drawn.Measurer);
        const Rect box = WorldRect(label->Owner());
        EXPECT_LE(ink.Width, box.Width + 0.5f) << label->Text() << " is wider than its box";
        // A text on the felt itself is held by the whole canvas.
        const Node* holder = label->Owner().Parent();
        while (holder->Parent() && !holder->GetComponent<Panel>())
            holder = holder->Parent();
        EXPECT_TRUE(Inside(ink, WorldRect(*holder))) << label->Text() << " " << Describe(ink) << " leaves "
                                                     << holder->Name() << " " << Describe(WorldRect(*holder));
        for (const auto& [other, otherInk] : inks)
            EXPECT_TRUE(ink.Intersect(otherInk).Empty()) << label->Text() << " overlaps " << other;
        inks.emplace_back(label->Text(), ink);
        EXPECT_GE(label->GetStyle().Size * label->Owner().WorldScale().y, Theme::MinTextSize - 0.01f)
            << label->Text() << " is too small to read";
    }
}

void ExpectTouchTargets(Drawn& drawn)
{
    std::vector<const Node*> controls;
    for (const Button* button : drawn.Stage.Canvas().GetComponentsInChildren<Button>())
        controls.push_back(&button->Owner());
    for (const Toggle* toggle : drawn.Stage.Canvas().GetComponentsInChildren<Toggle>())
        controls.push_back(&toggle->Owner());
    EXPECT_FALSE(controls.empty());
    for (const Node* control : controls) {
        const Rect rect = WorldRect(*control);
        EXPECT_GE(rect.Width, Theme::TouchTarget - 0.01f) << control->Name();
        EXPECT_GE(rect.Height, Theme::TouchTarget - 0.01f) << control->Name();
    }
}

/// Only what covers the whole screen (the felt, the scrim) reaches beyond the safe area.
void ExpectEverythingOnScreen(const Drawn& drawn, const ScreenSize& size)
{
    const Rect screen {0, 0, float(size.Width), float(size.Height)};
    for (const DrawCommand& command : drawn.Frame.Commands) {
        const Rect bounds = std::visit(
            [](const auto& c) {
                if constexpr (requires { c.Bounds; })
                    return c.Bounds;
                else
                    return Rect {};
            },
            command);
        if (bounds.Empty() || bounds == screen)
            continue;
        EXPECT_TRUE(Inside(bounds, size.Safe, 1))
            << "command " << command.index() << " at " << Describe(bounds);
    }
}

void WritePng(Drawn& drawn, const std::string& name)
{
    const auto folder = std::filesystem::path(testing::TempDir()) / "kavelo-gallery";
    std::filesystem::create_directories(folder);
    const auto path = folder / (name + ".png");
    const auto bytes = EncodePng(drawn.Target.Pixels());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::cout << "wrote " << path.string() << "\n";
}

void CheckAtEverySize(const char* name, const Stage::SceneBuilder& build)
{
    for (const ScreenSize& size : Sizes) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.Width, size.Height));
        Drawn drawn(size, build);
        WritePng(drawn, fmt::format("{}-{}x{}", name, size.Width, size.Height));
        ExpectTextsInTheirPanels(drawn);
        ExpectTouchTargets(drawn);
        ExpectEverythingOnScreen(drawn, size);
    }
}

} // namespace

TEST(Gallery, TheMainMenuHoldsAtEverySize)
{
    CheckAtEverySize("MainMenu", MainMenu);
}

TEST(Gallery, TheGameOverCardHoldsAtEverySize)
{
    CheckAtEverySize("GameOver", GameOver);
}
