/*
 * Builds two sample screens from the theme's widgets, draws them with the real renderer at the
 * listed screen sizes and checks their texts, touch targets and bounds. A builder function fills a
 * root node; CheckAtEverySize hands it to Drawn, which loads it as a scene, lets it settle and
 * draws it once, so the saved picture and the checks read a finished frame.
 */
#include "Engine/Scene/Stage.h"
#include "Scenes/SceneTesting.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Avatar.h"
#include "Scenes/Widgets/BoneArt.h"
#include "Scenes/Widgets/Card.h"
#include "Scenes/Widgets/Flow.h"
#include "Scenes/Widgets/MenuCard.h"
#include "Scenes/Widgets/Screen.h"
#include "Scenes/Widgets/Text.h"
#include "Support/Fakes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

// ---- The sample screens, built as a scene of the game would build them ----

constexpr float HalfWidth = (Theme::ContentWidth - Theme::SmallGap) / 2;

// The two buttons in the last row are HalfWidth each, so together with the gap between them they
// fill the content width: for a content width of 100 and a gap of 10, that is 45 + 10 + 45.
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
    // Works on a copy, so that the loser's different fill leaves the shared Theme::Score as it is.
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
    // Rematch takes 62% of the card's inside and Share what is left after the gap, so the row
    // fills the card exactly: with an inside of 100 and a gap of 10, that is 62 + 10 + 28.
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

struct Drawn {
    Drawn(const ScreenSize& size, const Stage::SceneBuilder& build) : Offscreen(Loop.Loop, size)
    {
        Offscreen.Stage.LoadScene("Sample", build);
        // Long enough for every panel to ease in and settle.
        Loop.RunFor(Seconds(1));
        Offscreen.Draw();
    }

    // Loop is declared before Offscreen because Offscreen is constructed on it.
    TestLoop Loop;
    OffscreenStage Offscreen;
};

void CheckAtEverySize(const char* name, const Stage::SceneBuilder& build)
{
    for (const ScreenSize& size : Sizes) {
        SCOPED_TRACE(fmt::format("{} at {}", name, SizeName(size)));
        Drawn drawn(size, build);
        // The picture is written before the checks, so it is there to look at when one of them
        // fails.
        WritePng(drawn.Offscreen, "kavelo-gallery", fmt::format("{}-{}", name, SizeName(size)));
        ExpectTextsInTheirPanels(drawn.Offscreen);
        ExpectTouchTargets(drawn.Offscreen);
        ExpectEverythingOnScreen(drawn.Offscreen);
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
