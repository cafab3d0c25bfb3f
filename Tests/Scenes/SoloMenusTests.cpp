#include "Engine/Drawing/ITextMeasurer.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "Platform/Graphics/ImageCodec.h"
#include "Platform/Graphics/OffscreenCanvas.h"
#include "Platform/Graphics/SdlRenderer.h"
#include "Scenes/Solo/SoloMenuScenes.h"
#include "Scenes/Theme/Theme.h"
#include "Solo/SoloFixture.h"
#include "Solo/UI/SoloBridge.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <glm/common.hpp>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <tuple>
#include <variant>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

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

/// The solo menus on a real renderer at one screen size, with the edition's services injected.
struct Menus {
    explicit Menus(const ScreenSize& size)
        : Target(size.Width, size.Height), Renderer(Target.Canvas()), Measurer(Target.Canvas()),
          Images(Target.Canvas()), Stage(Services.Test.Loop, {Renderer, Measurer, &Images})
    {
        Stage.SetScreen({{float(size.Width), float(size.Height)}, size.Safe});
        Stage.LoadScene("SoloGame", [this](Node& root) { Views.emplace(BuildSoloMenus(root)); });
        auto& s = Services;
        Views->MainMenu.SetDependencies(s.GameSettings, s.SoloSettings);
        Views->OptionsMenu.SetDependencies(s.Manager, s.SoloSettings);
        Views->SettingsMenu.SetDependencies(s.SoloSettings, s.Analytics);
        Views->ContinueModal.SetDependencies(s.Manager, s.Saved);
        Views->ExitModal.SetDependencies(s.Manager, s.Analytics);
        Views->Bridge.SetDependencies(s.Analytics);
        Settle();
    }

    /// Long enough for every page and modal to ease in or out and come to rest.
    void Settle() { Services.Test.RunFor(1s); }

    Animator& MenuAnimator() const { return *Views->MenuScreen.GetComponent<Animator>(); }
    Node& Page(const char* name) const { return *Views->MenuScreen.Find(name); }

    /// The buttons that a tap would reach now, by their first text.
    Button* FindButton(const std::string& label)
    {
        for (Button* button : Stage.Canvas().GetComponentsInChildren<Button>()) {
            auto labels = button->Owner().GetComponentsInChildren<Label>();
            if (!labels.empty() && labels.front()->Text() == label)
                return button;
        }
        return nullptr;
    }

    /// A finger down and up on the middle of the control, a frame each.
    void Tap(const std::string& label)
    {
        Button* button = FindButton(label);
        ASSERT_NE(button, nullptr) << label;
        const Node& node = button->Owner();
        const Vec2 at = Stage.CanvasToScreen(node.LocalToWorld(node.LocalRect().Center()));
        for (auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
            Stage.Input().Push(PointerEvent {phase, 0, at});
            Services.Test.RunFrames(1);
        }
    }

    void Draw()
    {
        Frame = Stage.BuildDrawList();
        Renderer.Render(Frame);
    }

    SoloFixture Services;
    OffscreenCanvas Target;
    SdlRenderer Renderer;
    SdlTextMeasurer Measurer;
    SdlImageSizes Images;
    Kavelo::Stage Stage;
    std::optional<SoloMenuViews> Views;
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

/// How much of a graphic shows through the groups above it.
float ShownAlpha(const Graphic& graphic)
{
    float alpha = graphic.Alpha();
    for (const Node* node = &graphic.Owner(); node; node = node->Parent())
        if (auto group = node->GetComponent<CanvasGroup>())
            alpha *= group->Alpha();
    return alpha;
}

/// Where the letters of a label stand in canvas space.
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

/// The modal that a node stands on, or null for the page below every modal: a modal dims the whole
/// screen, so what is under it may lie under its texts.
const Node* LayerOf(const Node& node, const Vec2 canvas)
{
    for (const Node* at = &node; at; at = at->Parent())
        if (at->GetComponent<Panel>() && at->GetComponent<CanvasGroup>() && at->Size() == canvas)
            return at;
    return nullptr;
}

/// Every text that shows is whole, stays in the panel that holds it, touches no other text of its
/// layer and can be read.
void ExpectTextsWholeAndInTheirPanels(Menus& menus)
{
    std::vector<std::tuple<std::string, Rect, const Node*>> inks;
    for (const Label* label : menus.Stage.Canvas().GetComponentsInChildren<Label>()) {
        const auto lines = label->Lines();
        if (lines.empty() || ShownAlpha(*label) <= 0)
            continue;
        for (const auto& line : lines)
            EXPECT_FALSE(line.ends_with("\xE2\x80\xA6")) << label->Text() << " is cut short";
        const Rect ink = Ink(*label, menus.Measurer);
        const Rect box = WorldRect(label->Owner());
        EXPECT_LE(ink.Width, box.Width + 0.5f) << label->Text() << " is wider than its box";
        const Node* holder = label->Owner().Parent();
        while (holder->Parent() && !holder->GetComponent<Panel>())
            holder = holder->Parent();
        EXPECT_TRUE(Inside(ink, WorldRect(*holder))) << label->Text() << " " << Describe(ink) << " leaves "
                                                     << holder->Name() << " " << Describe(WorldRect(*holder));
        const Node* layer = LayerOf(label->Owner(), menus.Stage.CanvasSize());
        for (const auto& [other, otherInk, otherLayer] : inks)
            if (otherLayer == layer) {
                EXPECT_TRUE(ink.Intersect(otherInk).Empty()) << label->Text() << " overlaps " << other;
            }
        inks.emplace_back(label->Text(), ink, layer);
        EXPECT_GE(label->GetStyle().Size * label->Owner().WorldScale().y, Theme::MinTextSize - 0.01f)
            << label->Text() << " is too small to read";
    }
}

/// Every control that a tap can reach is big enough for a finger.
void ExpectTouchTargets(Menus& menus)
{
    int reachable = 0;
    for (const Button* button : menus.Stage.Canvas().GetComponentsInChildren<Button>()) {
        const Rect rect = WorldRect(button->Owner());
        ++reachable;
        EXPECT_GE(rect.Width, Theme::TouchTarget - 0.01f) << button->Owner().Name();
        EXPECT_GE(rect.Height, Theme::TouchTarget - 0.01f) << button->Owner().Name();
    }
    EXPECT_GT(reachable, 0);
}

/// Only what covers the whole screen (the felt, the scrim) reaches beyond the safe area.
void ExpectEverythingOnScreen(const Menus& menus, const ScreenSize& size)
{
    const Rect screen {0, 0, float(size.Width), float(size.Height)};
    for (const DrawCommand& command : menus.Frame.Commands) {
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

void WritePng(Menus& menus, const std::string& name)
{
    const auto folder = std::filesystem::path(testing::TempDir()) / "kavelo-solo-menus";
    std::filesystem::create_directories(folder);
    const auto path = folder / (name + ".png");
    const auto bytes = EncodePng(menus.Target.Pixels());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::cout << "wrote " << path.string() << "\n";
}

/// The screens that a player meets, each reached as a player reaches it.
const struct {
    const char* Name;
    std::function<void(Menus&)> Open;
} Screens[] = {
    {"Main", [](Menus&) {}},
    {"Options", [](Menus& m) { m.Tap("Block"); }},
    {"Settings", [](Menus& m) { m.Tap("Settings"); }},
    {"Rules", [](Menus& m) { m.Tap("Rules"); }},
    {"Continue",
        [](Menus& m) {
            m.Services.SaveGame(40, 35);
            m.Tap("Fives");
        }},
    {"Exit", [](Menus& m) { m.Views->ExitModal.OpenModal(); }},
    {"Bridge", [](Menus& m) { m.Views->Bridge.ToggleBridgeModal(true); }},
};

TEST(SoloMenus, EveryPageAndModalHoldsAtEverySize)
{
    for (const auto& screen : Screens)
        for (const ScreenSize& size : Sizes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", screen.Name, size.Width, size.Height));
            Menus menus(size);
            screen.Open(menus);
            menus.Settle();
            menus.Draw();
            WritePng(menus, fmt::format("{}-{}x{}", screen.Name, size.Width, size.Height));
            ExpectTextsWholeAndInTheirPanels(menus);
            ExpectTouchTargets(menus);
            ExpectEverythingOnScreen(menus, size);
        }
}

TEST(SoloMenus, AtRestNothingIsDrawnAgain)
{
    Menus menus(Sizes[1]);
    menus.Tap("Draw");
    menus.Settle();
    const int drawn = menus.Stage.FramesRendered();
    menus.Services.Test.RunFor(1s);
    EXPECT_EQ(menus.Stage.FramesRendered(), drawn);
}

TEST(SoloMenus, TheOptionsPageFillsItselfInAsItsClipOpensIt)
{
    Menus menus(Sizes[1]);
    ASSERT_NE(menus.FindButton("Block"), nullptr);
    EXPECT_EQ(menus.FindButton("Start"), nullptr);

    menus.Tap("Block");
    // The event comes at the start of the clip: the page never shows stale choices.
    EXPECT_EQ(menus.Page("OptionsPage").GetComponentsInChildren<Label>().front()->Text(), "Block Options");
    menus.Settle();
    EXPECT_TRUE(menus.Page("OptionsPage").ActiveSelf());
    EXPECT_FALSE(menus.Page("MainPage").ActiveSelf());
    EXPECT_EQ(menus.FindButton("Block"), nullptr);
    for (const char* label :
        {"50", "100", "150", "Novice", "Apprentice", "Pro", "Dominologist", "Start", "Back"})
        EXPECT_NE(menus.FindButton(label), nullptr) << label;

    menus.Tap("Dominologist");
    EXPECT_EQ(menus.Services.SoloSettings.GetDifficulty(MatchVariant::Block), AIMatchDifficulty::Four);
    menus.Tap("Back");
    menus.Settle();
    EXPECT_TRUE(menus.Page("MainPage").ActiveSelf());
    EXPECT_FALSE(menus.Page("OptionsPage").ActiveSelf());
}

TEST(SoloMenus, EveryPageAndModalEasesInAndOutWithinTheirTime)
{
    Menus menus(Sizes[1]);
    const struct {
        const char* Case;
        std::function<void(bool)> Toggle;
        std::function<Node&()> Shown;
    } cases[] = {
        {"settings", [&](bool open) { menus.Views->MainMenu.ToggleSettings(open); },
            [&]() -> Node& { return menus.Page("SettingsPage"); }},
        {"rules", [&](bool open) { menus.Views->MainMenu.ToggleRulesModal(open); },
            [&]() -> Node& { return menus.Page("RulesModal"); }},
        {"exit", [&](bool open) { menus.Views->ExitModal.ToggleModal(open); },
            [&]() -> Node& { return *menus.Views->ExitModal.Owner().Find("Panel"); }},
        {"bridge", [&](bool open) { menus.Views->Bridge.ToggleBridgeModal(open); },
            [&]() -> Node& { return *menus.Views->Bridge.Owner().Find("Panel"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        EXPECT_FALSE(c.Shown().ActiveInHierarchy());
        c.Toggle(true);
        menus.Services.Test.RunFor(0.1s);
        auto group = c.Shown().GetComponent<CanvasGroup>();
        EXPECT_TRUE(c.Shown().ActiveInHierarchy());
        EXPECT_GT(group->Alpha(), 0.0f);
        EXPECT_LT(group->Alpha(), 1.0f); // still easing in
        menus.Services.Test.RunFor(0.25s);
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
        c.Toggle(false);
        menus.Services.Test.RunFor(0.3s);
        EXPECT_FALSE(c.Shown().ActiveInHierarchy());
    }
    EXPECT_TRUE(menus.Page("MainPage").ActiveSelf());
}

TEST(SoloMenus, StartingAGameBringsTheMenuBackToItsFirstPage)
{
    Menus menus(Sizes[1]);
    menus.Tap("Fives");
    menus.Settle();
    menus.Tap("Start");
    menus.Settle();
    EXPECT_EQ(menus.Services.LoaderState(), "Loaded");
    EXPECT_TRUE(menus.Page("MainPage").ActiveSelf());
    EXPECT_FALSE(menus.Page("OptionsPage").ActiveSelf());
    EXPECT_EQ(menus.MenuAnimator().CurrentState(), "Main");
}

TEST(SoloMenus, TheSettingsPageShowsTheStoredChoicesAndTheContinueModalItsGame)
{
    Menus menus(Sizes[1]);
    menus.Services.SoloSettings.SetPipsType(PipTheme::Black);
    menus.Tap("Settings");
    menus.Settle();
    auto chosen = [&](const char* label) {
        auto button = menus.FindButton(label);
        return button && button->Owner().GetComponent<Animator>()->GetBool("Selected");
    };
    EXPECT_TRUE(chosen("Mono"));
    EXPECT_FALSE(chosen("Colour"));
    EXPECT_TRUE(chosen("On"));
    menus.Tap("Colour");
    menus.Tap("Done");
    menus.Settle();
    EXPECT_EQ(menus.Services.SoloSettings.GetPipsType(), PipTheme::Color);
    EXPECT_FALSE(menus.Page("SettingsPage").ActiveSelf());

    menus.Services.SaveGame(10, 5);
    menus.Tap("Draw");
    menus.Settle();
    ASSERT_TRUE(menus.Views->ContinueModal.IsOpen());
    menus.Tap("Continue");
    menus.Settle();
    EXPECT_EQ(menus.Services.Held(), "saved");
    EXPECT_FALSE(menus.Views->ContinueModal.IsOpen());
}

} // namespace
} // namespace Kavelo
