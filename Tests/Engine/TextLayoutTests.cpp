/*
 * Checks how text is broken into lines and shortened to fit a box, first through LayoutText alone
 * and then through a Label drawn on a test stage. The layout cases use a measurer with a fixed
 * character width, so the expected lines can be counted by hand. The label cases read the text
 * commands out of the draw list, which also shows alignment, line bounds and whether an earlier
 * layout is used again.
 */
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/TextLayout.h"
#include "EngineFakes.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

// The fake measurer gives every character half the font size: at size 20, ten units each.
TEST(TextLayout, WrapsAndShortensToTheBox)
{
    using Lines = std::vector<std::string>;
    // Fit holds the width, the line limit (0 for none), whether to wrap and whether to shorten.
    // Width 100 holds ten characters and the ellipsis takes one of them, so "Fives Options" keeps
    // nine. Characters count, not bytes: "Ünïcö" plus the ellipsis fills 60. A word too long for a
    // line is cut, and empty text still gives one empty line.
    const struct {
        const char* Text;
        TextFit Fit;
        Lines Expected;
    } cases[] = {
        {"Fives Options", {200, 0, false, true}, {"Fives Options"}},
        {"Fives Options", {100, 0, false, true}, {"Fives Opt\xE2\x80\xA6"}},
        {"Fives Options", {100, 0, false, false}, {"Fives Options"}},
        {"Play again now", {100, 0, true, true}, {"Play again", "now"}},
        {"Play again now", {100, 1, true, true}, {"Play agai\xE2\x80\xA6"}},
        {"Grandmaster", {50, 0, true, true}, {"Grand", "maste", "r"}},
        {"One\nTwo", {200, 0, false, true}, {"One", "Two"}},
        {"Ünïcödé name", {60, 0, false, true}, {"Ünïcö\xE2\x80\xA6"}},
        {"", {100, 0, true, true}, {""}},
    };
    FixedTextMeasurer measurer;
    for (const auto& c : cases)
        EXPECT_EQ(LayoutText(c.Text, "Lato-Bold", 20, c.Fit, measurer), c.Expected) << c.Text;
}

TEST(Label, DrawsOneAlignedLinePerRow)
{
    StageFixture fixture;
    Node& box = fixture.Box(fixture.Root(), "Name", {500, 500}, {100, 45});
    LabelStyle style;
    style.Size = 20;
    style.Wrap = true;
    style.Align = TextAlign::Right;
    style.Vertical = VerticalAlign::Top;
    box.AddComponent<Label>("Anna Mariana Lopez", style);

    auto texts = CommandsOf<TextCommand>(fixture.Stage.BuildDrawList());
    ASSERT_EQ(texts.size(), 2u); // 45 units hold two lines of 20
    EXPECT_EQ(texts[0].Text, "Anna");
    // "Anna Mariana" needs 120 of the 100 units, so the line breaks after Anna. The last line
    // allowed takes the ellipsis for the dropped Lopez.
    EXPECT_EQ(texts[1].Text, "Mariana\xE2\x80\xA6");
    EXPECT_EQ(texts[0].Align, TextAlign::Right);
    // The box is centred on y 500 and 45 high, so its top is at 522.5. Draw bounds count y
    // downwards from the top, hence 2778 minus that.
    EXPECT_EQ(texts[0].Bounds, (Rect {450, 2778 - 522.5f, 100, 20}));
    EXPECT_EQ(texts[1].Bounds.Y, texts[0].Bounds.Y + 20);
    EXPECT_EQ(texts[0].Size, 20);
}

TEST(Label, LaysItsTextOutAgainOnlyWhenTheTextOrItsBoxChanges)
{
    StageFixture fixture;
    Node& box = fixture.Box(fixture.Root(), "Name", {500, 500}, {100, 45});
    LabelStyle style;
    style.Size = 20;
    style.Wrap = true;
    auto& label = box.AddComponent<Label>("Anna Mariana Lopez", style);
    auto lines = [&] {
        std::vector<std::string> texts;
        for (const auto& command : CommandsOf<TextCommand>(fixture.Stage.BuildDrawList()))
            texts.push_back(command.Text);
        return texts;
    };

    EXPECT_EQ(lines(), (std::vector<std::string> {"Anna", "Mariana\xE2\x80\xA6"}));
    // Taken after the first draw, so the second draw must add no measuring calls.
    const int measured = fixture.Measurer.WidthCalls;
    EXPECT_EQ(lines(), (std::vector<std::string> {"Anna", "Mariana\xE2\x80\xA6"}));
    EXPECT_EQ(fixture.Measurer.WidthCalls, measured) << "the same text in the same box is not measured again";

    // The 18 characters need 180 units, so at width 200 they fit on one line.
    box.SetSizeDelta({200, 45});
    EXPECT_EQ(lines(), (std::vector<std::string> {"Anna Mariana Lopez"}));
    label.SetText("Bo");
    EXPECT_EQ(lines(), (std::vector<std::string> {"Bo"}));
}
