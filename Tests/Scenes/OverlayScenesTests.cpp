#include "Engine/Animation/Animator.h"
#include "Engine/Drawing/ITextMeasurer.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Toggle.h"
#include "Flow/FlowFixture.h"
#include "Flow/Prompts/GameReloader.h"
#include "Models/MatchExtensions.h"
#include "Platform/Graphics/ImageCodec.h"
#include "Platform/Graphics/OffscreenCanvas.h"
#include "Platform/Graphics/SdlRenderer.h"
#include "Scenes/Table/OverlayScenes.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Screen.h"
#include "Services/Audio/AudioHaptics.h"
#include "UI/Menus/GameMenu.h"
#include "UI/Menus/JuiceBoxModal.h"
#include "UI/Menus/LockedRoundModal.h"
#include "UI/Menus/NoMatchFallbackView.h"
#include "UI/Menus/PausedOverlay.h"
#include "UI/Menus/WaitingForOpponentView.h"
#include "UI/Modals/GameOverModal.h"
#include "UI/OverlayFakes.h"
#include "UI/ViewsTesting.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <glm/common.hpp>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <variant>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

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

/// The edition's pictures of the two players, from the art.
class ArtAvatars final : public IAvatarService {
public:
    SpriteRef PlaceholderSprite() const override { return Sprite("AvatarPlaceholder"); }
    Task<> CachePlayerSprite() override { co_return; }
    Task<SpriteRef> FetchPlayerSprite() override { co_return Sprite("AvatarLevelOne"); }
    Task<> CacheOpponentSprite(MatchOption) override { co_return; }
    Task<SpriteRef> FetchOpponentSprite(MatchOption) override { co_return Sprite("AvatarLevelThree"); }

private:
    static SpriteRef Sprite(std::string asset)
    {
        return std::make_shared<const Kavelo::Sprite>(Kavelo::Sprite {std::move(asset), 256, 256});
    }
};

/// The overlays over the felt, drawn with the real renderer at one screen size, with the state
/// holders of one match behind them.
struct Overlays : FlowFixture {
    Overlays(const ScreenSize& size, MatchRef match)
        : FlowFixture(std::move(match)), Size(size), Target(size.Width, size.Height),
          Renderer(Target.Canvas()), Measurer(Target.Canvas()), Images(Target.Canvas()),
          Stage(Loop.Loop, {Renderer, Measurer, &Images})
    {
        LoadTurn();
        Stage.SetScreen({{float(size.Width), float(size.Height)}, size.Safe});
        Stage.LoadScene("Overlays", [this](Node& root) {
            Screen(root);
            Views.emplace(BuildOverlays(root));
        });
        auto& actions =
            Views->GameOverActionsNode.AddComponent<GameOverModalActions>(Views->GameOverActionsParts);
        actions.SetDependencies(CurrentMatch, Actions);
        Views->GameOver.SetGameOverActions(actions);
        Views->GameOver.SetDependencies(CurrentMatch, Actions, GameTurnBloc, Avatars, &Trail);
        Views->Menu.SetDependencies(Actions, CurrentMatch, Settings);
        Views->Reloader.SetDependencies(PublishStatusBloc, Loader, Actions, &CurrentMatch);
        Views->Fallback.SetDependencies(Actions, Loader);
        Loop.RunFrames(2);
    }

    /// Draws the frame as it stands.
    void Draw()
    {
        Frame = Stage.BuildDrawList();
        Renderer.Render(Frame);
    }

    ScreenSize Size;
    OffscreenCanvas Target;
    SdlRenderer Renderer;
    SdlTextMeasurer Measurer;
    SdlImageSizes Images;
    Kavelo::Stage Stage;
    RecordingMatchActions Actions;
    ArtAvatars Avatars;
    LoaderStates Loader;
    std::optional<OverlayViews> Views;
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

/// Where the letters of a label stand: as wide as its widest drawn line, as high as its font on each line.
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

/// What a player would notice on a screen at rest: a text cut off, leaving its panel, overlapping
/// another or too small; a control too small for a finger; anything beyond the safe area but the
/// felt and the scrim; and a whole text cut short with an ellipsis.
void ExpectAPlayableScreen(Overlays& drawn)
{
    std::vector<std::pair<std::string, Rect>> inks;
    for (const Label* label : drawn.Stage.Canvas().GetComponentsInChildren<Label>()) {
        const auto lines = label->Lines();
        if (lines.empty())
            continue;
        const Rect ink = Ink(*label, drawn.Measurer);
        EXPECT_LE(ink.Width, WorldRect(label->Owner()).Width + 0.5f)
            << label->Text() << " is wider than its box";
        for (const auto& line : lines)
            EXPECT_EQ(line.find("…"), std::string::npos) << label->Text() << " is cut short";
        const Node* holder = label->Owner().Parent();
        while (holder->Parent() && !holder->GetComponent<Panel>())
            holder = holder->Parent();
        EXPECT_TRUE(Inside(ink, WorldRect(*holder))) << label->Text() << " " << Describe(ink) << " leaves "
                                                     << holder->Name() << " " << Describe(WorldRect(*holder));
        // A chosen choice shows its words again on its gold mark, over the plain ones.
        for (const auto& [other, otherInk] : inks)
            EXPECT_TRUE(other == label->Text() || ink.Intersect(otherInk).Empty())
                << label->Text() << " overlaps " << other;
        inks.emplace_back(label->Text(), ink);
        EXPECT_GE(label->GetStyle().Size * label->Owner().WorldScale().y, Theme::MinTextSize - 0.01f)
            << label->Text() << " is too small to read";
    }
    std::vector<const Node*> controls;
    for (const Button* button : drawn.Stage.Canvas().GetComponentsInChildren<Button>())
        controls.push_back(&button->Owner());
    for (const Toggle* toggle : drawn.Stage.Canvas().GetComponentsInChildren<Toggle>())
        controls.push_back(&toggle->Owner());
    for (const Node* control : controls) {
        const Rect rect = WorldRect(*control);
        EXPECT_GE(rect.Width, Theme::TouchTarget - 0.01f) << control->Name();
        EXPECT_GE(rect.Height, Theme::TouchTarget - 0.01f) << control->Name();
    }
    const Rect screen {0, 0, float(drawn.Size.Width), float(drawn.Size.Height)};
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
        EXPECT_TRUE(Inside(bounds, drawn.Size.Safe, 1))
            << "command " << command.index() << " at " << Describe(bounds);
    }
}

void WritePng(Overlays& drawn, const std::string& name)
{
    const auto folder = std::filesystem::path(testing::TempDir()) / "kavelo-overlays";
    std::filesystem::create_directories(folder);
    const auto path = folder / (name + ".png");
    const auto bytes = EncodePng(drawn.Target.Pixels());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::cout << "wrote " << path.string() << "\n";
}

/// Opens an overlay at every size, lets it settle, draws it, keeps the picture and checks it.
void CheckAtEverySize(
    const char* name, const std::function<MatchRef()>& match, const std::function<void(Overlays&)>& open)
{
    for (const ScreenSize& size : Sizes) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.Width, size.Height));
        Overlays drawn(size, match());
        open(drawn);
        drawn.Loop.RunFor(2s);
        drawn.Draw();
        WritePng(drawn, fmt::format("{}-{}x{}", name, size.Width, size.Height));
        ExpectAPlayableScreen(drawn);
    }
}

MatchRef Won()
{
    return Computer("ai-1", 9, 155, 120);
}

MatchRef Lost()
{
    return Ended({.Local = PlayerInMatchStatus::Lost,
        .Opponent = PlayerInMatchStatus::Won,
        .LocalScore = 95,
        .OpponentScore = 150});
}

} // namespace

TEST(OverlayScenes, BuildEverythingHiddenAtEverySize)
{
    for (const ScreenSize& size : Sizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.Width, size.Height));
        Overlays drawn(size, Won());
        drawn.Loop.RunFor(1s);
        drawn.Draw();
        // Only the felt is drawn: every overlay starts hidden.
        EXPECT_EQ(drawn.Frame.Commands.size(), 1u);
        EXPECT_TRUE(drawn.Stage.Canvas().GetComponentsInChildren<Button>().empty());
    }
}

TEST(OverlayScenes, BannersReportTheEndOfTheirClipsOnce)
{
    Overlays drawn(Sizes[1], Won());
    JuiceBoxModal& banner = drawn.Views->JuiceBox;
    EXPECT_TRUE(PlaysToEndOnce(banner, drawn.Loop, [&] { banner.Show("Pass!"); }));
    // Sent away early, the banner reports the end of its hide instead.
    EXPECT_TRUE(PlaysToEndOnce(banner, drawn.Loop, [&] {
        banner.Show("New Round");
        drawn.Loop.RunFrames(10);
        banner.Hide();
    }));
    LockedRoundModal& scored = drawn.Views->LockedRound;
    EXPECT_TRUE(PlaysToEndOnce(scored, drawn.Loop, [&] {
        scored.SetWhoScoredName("ada");
        scored.Show();
    }));
    for (auto* animator : {banner.Animator(), scored.Animator()})
        EXPECT_EQ(animator->CurrentState(), "Hidden");
}

TEST(OverlayScenes, TheGameOverClipCallsItsHooksAndCompletesOnce)
{
    for (MatchRef match : {Won(), Lost()}) {
        SCOPED_TRACE(match->ToString());
        Overlays drawn(Sizes[1], match);
        std::vector<AudioHapticKey> sounds;
        auto listening = AudioHaptics::OnFire.Subscribe([&](AudioHapticKey key) { sounds.push_back(key); });
        int completions = 0;
        drawn.Views->GameOver.Show([&] { ++completions; });
        drawn.Loop.RunFor(3s);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(drawn.Trail.Contains("GOM: AnimFinish"));
        EXPECT_TRUE(drawn.Views->GameOverActionsParts.Animator.GetBool("Show"));
        if (MatchExtensions::DidPlayerWin(*match)) {
            EXPECT_EQ(sounds,
                (std::vector<AudioHapticKey> {AudioHapticKey::VictoryFanfare, AudioHapticKey::SlowMo,
                    AudioHapticKey::Thud, AudioHapticKey::Shimmer}));
        } else {
            EXPECT_EQ(
                sounds, (std::vector<AudioHapticKey> {AudioHapticKey::LossFanfare, AudioHapticKey::Thud}));
        }
        // At rest the modal draws nothing new: the confetti has gone and nothing moves.
        const int rendered = drawn.Stage.FramesRendered();
        drawn.Loop.RunFor(1s);
        EXPECT_EQ(drawn.Stage.FramesRendered(), rendered);
    }
}

TEST(OverlayScenes, TheGameOverModalHoldsAtEverySize)
{
    const auto open = [](Overlays& drawn) { drawn.Views->GameOver.Show({}); };
    CheckAtEverySize("GameOverWon", Won, open);
    CheckAtEverySize("GameOverLost", Lost, open);
}

TEST(OverlayScenes, TheMenuHoldsAtEverySize)
{
    CheckAtEverySize(
        "Menu", [] { return Casual(); }, [](Overlays& drawn) { drawn.Views->Menu.Show(); });
    CheckAtEverySize("MenuComputer", Won, [](Overlays& drawn) { drawn.Views->Menu.Show(); });
}

TEST(OverlayScenes, TheReloadPromptHoldsAtEverySize)
{
    CheckAtEverySize(
        "Reload", [] { return Casual(); },
        [](Overlays& drawn) { drawn.Views->Reloader.PromptReloadMatch(); });
    CheckAtEverySize(
        "ReloadComputer", Won, [](Overlays& drawn) { drawn.Views->Reloader.PromptReloadMatch(); });
}
