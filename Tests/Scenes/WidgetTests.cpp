/*
 * Mounts single widgets on a test stage, taps or measures them and checks what a player would
 * notice: reported choices, shown text, widths and a toast that goes away. WidgetFixture places a
 * widget by its centre and runs a frame, so a test can tap or measure it right away. Expected
 * positions and sizes are worked out from Theme, so they follow when the theme changes.
 */
#include "Engine/EngineFakes.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Widgets/Toggle.h"
#include "Engine/Widgets/ToggleGroup.h"
#include "Scenes/Theme/Theme.h"
#include "Scenes/Widgets/Badge.h"
#include "Scenes/Widgets/Buttons.h"
#include "Scenes/Widgets/ChoiceRow.h"
#include "Scenes/Widgets/Notices.h"
#include "Scenes/Widgets/StatPill.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

/// Widgets on the reference canvas, where one canvas unit is one pixel.
struct WidgetFixture : StageFixture {
    Node& Place(const Widget& widget, Vec2 center)
    {
        Node& node = Mount(Root(), widget);
        // Anchoring to the canvas corner makes the anchored position a plain canvas coordinate,
        // the same that Tap takes.
        node.SetAnchor({0, 0});
        node.SetAnchoredPosition(center);
        Loop.RunFrames(1);
        return node;
    }
    void Tap(Vec2 canvas)
    {
        for (auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
            // Pointer y runs opposite to canvas y, so a canvas y of 1000 is pushed as 1778. A
            // frame follows each phase, which keeps press and release in separate frames.
            Stage.Input().Push(PointerEvent {phase, 0, {canvas.x, 2778 - canvas.y}});
            Loop.RunFrames(1);
        }
    }
};

} // namespace

TEST(Widgets, AButtonRunsItsActionWhenTappedAnywhereOnIt)
{
    WidgetFixture fixture;
    int clicks = 0;
    fixture.Place(PrimaryButton("Start", [&] { ++clicks; }), {640, 1000});
    // Ten units inside the left and top edges. The next tap lies a full height above the centre,
    // half a height beyond the top edge, and must not count.
    fixture.Tap({640 - Theme::ContentWidth / 2 + 10, 1000 + Theme::ButtonHeight / 2 - 10}); // a corner
    fixture.Tap({640, 1000 + Theme::ButtonHeight}); // above it
    EXPECT_EQ(clicks, 1);
}

TEST(Widgets, AChoiceRowReportsTheTappedChoiceAndMarksItBeyondColour)
{
    WidgetFixture fixture;
    std::vector<int> chosen;
    Node& row = fixture.Place(
        ChoiceRow({"100", "150", "250"}, 0, [&](int index) { chosen.push_back(index); }), {640, 1000});
    const float each = (Theme::ContentWidth - 2 * Theme::SmallGap) / 3;
    const float left = 640 - Theme::ContentWidth / 2;

    // The middle of the third choice: two widths, two gaps and half a width from the left edge.
    fixture.Tap({left + each * 2.5f + 2 * Theme::SmallGap, 1000});
    fixture.Tap({left + each * 2.5f + 2 * Theme::SmallGap, 1000}); // the chosen one stays chosen
    // One entry for two taps: neither the second tap nor the initial choice of index 0 is
    // reported.
    EXPECT_EQ(chosen, std::vector<int> {2});
    const auto toggles = row.GetComponentsInChildren<Toggle>();
    ASSERT_EQ(toggles.size(), 3u);
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    // The chosen choice shows a check mark, and only that one.
    EXPECT_TRUE(row.Find("250/Chosen/Check")->ActiveInHierarchy());
    EXPECT_FALSE(row.Find("100/Chosen/Check")->ActiveInHierarchy());
}

TEST(Widgets, ABadgeCountsUpToWhatItCanHold)
{
    const struct {
        int Count;
        const char* Shown;
    } cases[] = {{3, "3"}, {42, "42"}, {100, "99+"}};
    for (const auto& [count, shown] : cases) {
        // Examined as built, without a stage or a frame, so the text and the size must already be
        // set.
        Widget badge = Badge(count);
        EXPECT_EQ(badge->Find("Text")->GetComponent<Label>()->Text(), shown) << count;
        EXPECT_GE(badge->Size().x, badge->Size().y) << count; // a dot that widens, never narrows
    }
}

TEST(Widgets, AStatPillTakesTheWidthOfItsWordsAndRoomForTwoDigits)
{
    WidgetFixture fixture;
    Node& shortPill = fixture.Place(StatPill("BOARD", "7"), {400, 400});
    Node& longPill = fixture.Place(StatPill("BONEYARD", "14"), {400, 800});
    fixture.Loop.RunFrames(1);
    // Half a font size a character: BOARD is five of them, BONEYARD eight; the value always has room
    // for two digits, so that a count that grows during play is not cut short.
    EXPECT_LT(shortPill.Size().x, longPill.Size().x);
    const float name = 5 * Theme::PillName.Size / 2;
    // Two digits at half a font size each take one whole PillValue.Size, which the pill keeps free
    // even for the single digit 7.
    EXPECT_FLOAT_EQ(
        shortPill.Size().x, 2 * Theme::PillPadding + name + Theme::SmallGap + Theme::PillValue.Size);

    StatPillValue(shortPill).SetText("28");
    fixture.Loop.RunFrames(1);
    EXPECT_EQ(StatPillValue(shortPill).Lines(), std::vector<std::string> {"28"});
}

TEST(Widgets, AToastEasesInThenLeavesByItself)
{
    WidgetFixture fixture;
    Node& toast = fixture.Place(Toast("Emotes off"), {640, 2400});
    // The toast destroys its own node, so its end is watched through a weak reference; the plain
    // reference must not be used after the second wait.
    WeakRef<Node> life = toast.Ref();
    // A little longer than the easing, so the scale has reached 1 while the toast still stands.
    fixture.Loop.RunFor(Seconds(Theme::BannerDuration + 0.05));
    EXPECT_FLOAT_EQ(toast.Scale().x, 1);
    EXPECT_NE(life.Get(), nullptr);
    fixture.Loop.RunFor(Seconds(Theme::ToastShownFor + 2 * Theme::BannerDuration + 0.1));
    EXPECT_EQ(life.Get(), nullptr);
}
