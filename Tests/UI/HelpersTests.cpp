/*
 * Checks small interface helpers one at a time, each on a stage built for that test. Most tests
 * make a few nodes, attach the helper, then call it or run frames and read back what changed:
 * toggle states, an image's asset, an animator's flag, a measured ratio or rectangle, or console
 * lines. The toggle row has its own fixture because two of its tests need the same three toggles
 * and a record of both events.
 */
#include "Engine/EngineFakes.h"
#include "Engine/Widgets/Toggle.h"
#include "Engine/Widgets/ToggleGroup.h"
#include "Runtime/JsonFull.h"
#include "UI/Helpers/DebugBuildTest.h"
#include "UI/Helpers/NextGameCellPositioner.h"
#include "UI/Helpers/PlatformClientRectConverter.h"
#include "UI/Helpers/SpriteFlipper.h"
#include "UI/Helpers/ToggleGroupController.h"
#include "UI/Helpers/TriggerUIAnimator.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;
using namespace std::chrono_literals;

namespace {

/// A row of three toggles, the first on, whose choices are written down.
struct ToggleRowFixture : StageFixture {
    ToggleRowFixture()
    {
        std::vector<WeakRef<ToggleGroupItem>> items;
        for (int i = 0; i < 3; ++i) {
            Node& node = Box(Row, "Toggle" + std::to_string(i), {float(150 * i), 0});
            Toggles.push_back(&node.AddComponent<Toggle>(i == 0));
            items.emplace_back(node.AddComponent<ToggleGroupItem>(i));
        }
        Controller = &Row.AddComponent<ToggleGroupController>(std::move(items));
        Changed = Controller->OnValueChanged.Subscribe([this](int index) { Heard.push_back(index); });
        // Selections are noted as 10 + index so that both events can share one list. Switching on
        // toggle 2 therefore reads 2, 12: changed first, then selected.
        Selected = Controller->OnValueSelected.Subscribe([this](int index) { Heard.push_back(10 + index); });
    }
    std::vector<bool> States() const
    {
        std::vector<bool> states;
        for (auto toggle : Toggles)
            states.push_back(toggle->IsOn());
        return states;
    }

    Node& Row = Box(Root(), "Row", {600, 1400});
    std::vector<Toggle*> Toggles;
    ToggleGroupController* Controller = nullptr;
    std::vector<int> Heard;
    // Both subscriptions are declared after Heard, so they are destroyed before the list that
    // their callbacks write to.
    Subscription Changed;
    Subscription Selected;
};

} // namespace

TEST(ToggleGroupController, ShowsAChoiceWithoutReportingIt)
{
    const struct {
        int Index;
        std::vector<bool> States;
    } cases[] = {
        {1, {false, true, false}},
        {0, {true, false, false}},
        {3, {false, false, false}}, // one past the last switches every toggle off
        {4, {true, false, false}}, // outside the row: unchanged
        {-1, {true, false, false}},
    };
    for (const auto& [index, states] : cases) {
        // A fresh row for each case starts with the first toggle on. That is why an index that is
        // ignored, such as 4 or -1, leaves true, false, false.
        ToggleRowFixture fixture;
        fixture.Controller->SetValueWithoutNotify(index);
        EXPECT_EQ(fixture.States(), states) << index;
        EXPECT_TRUE(fixture.Heard.empty()) << index;
    }
}

TEST(ToggleGroupController, ReportsOnlyTheToggleThatWasSwitchedOn)
{
    ToggleRowFixture fixture;
    fixture.Toggles[2]->SetIsOn(true); // the group switches the first off, which is not a choice
    EXPECT_EQ(fixture.States(), (std::vector<bool> {false, false, true}));
    EXPECT_EQ(fixture.Heard, (std::vector<int> {2, 12}));

    fixture.Heard.clear();
    fixture.Toggles[2]->SetIsOn(false);
    EXPECT_TRUE(fixture.Heard.empty());

    fixture.Controller->SetEnabled(false); // a disabled row hears nothing
    fixture.Toggles[1]->SetIsOn(true);
    EXPECT_TRUE(fixture.Heard.empty());
    // Enabling the row does not report toggle 1, which went on in the meantime: the list below
    // holds the next choice and nothing else.
    fixture.Controller->SetEnabled(true);
    fixture.Toggles[0]->SetIsOn(true);
    EXPECT_EQ(fixture.Heard, (std::vector<int> {0, 10}));
}

TEST(ToggleGroupController, BuildsItsRowFromTheTogglesBelowIt)
{
    StageFixture stage;
    Node& row = stage.Box(stage.Root(), "Row", {600, 1400});
    // An empty reference in the list is noted on the console and does not keep the controller from
    // being built or from being given a proper row later.
    auto& controller =
        row.AddComponent<ToggleGroupController>(std::vector<WeakRef<ToggleGroupItem>> {nullptr});
    EXPECT_EQ(stage.Loop.Console.Lines, std::vector<std::string> {"null toggle item"});

    std::vector<Toggle*> toggles;
    for (const char* name : {"Low", "Medium", "High"})
        toggles.push_back(&stage.Box(row, name, {0, 0}).AddComponent<Toggle>());
    // The toggles carry no items of their own. The reset finds them below the row, numbers them 0
    // to 2 in child order and joins each to the controller's group.
    controller.ResetToggleItems();
    ASSERT_EQ(controller.Items().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(controller.Items()[size_t(i)]->Id, i);
        EXPECT_EQ(toggles[size_t(i)]->Group(), &controller.ToggleGroup());
    }
    std::vector<int> heard;
    auto subscription = controller.OnValueChanged.Subscribe([&](int index) { heard.push_back(index); });
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(heard, std::vector<int> {1});
}

TEST(SpriteFlipper, ChangesSpriteAtItsRateAndNeverShowsOneTwiceInARow)
{
    StageFixture stage;
    auto& image = stage.Box(stage.Root(), "Shimmer", {600, 1400}).AddComponent<Image>("Shine0");
    auto& flipper = image.Owner().AddComponent<SpriteFlipper>(
        image, std::vector<std::string> {"Shine0", "Shine1", "Shine2"}, 30);
    std::vector<std::string> shown {image.Asset()};
    for (int frame = 0; frame < 100; ++frame) {
        stage.Loop.RunFrames(1, 10ms);
        // A flip to the sprite already shown would add no entry, so the lower bound below also
        // catches repeats. 100 frames of 10 ms make one second, which gives 30 changes plus the
        // starting sprite, 31 entries, with one to spare on either side.
        if (image.Asset() != shown.back())
            shown.push_back(image.Asset());
        EXPECT_EQ(image.Asset(), "Shine" + std::to_string(flipper.Shown()));
    }
    // One second at 30 a second; every recorded change differs from the sprite before it.
    EXPECT_GE(shown.size(), 30u);
    EXPECT_LE(shown.size(), 32u);

    // With a single sprite there is no different one to change to, so the image has to keep it
    // however long the flipper runs.
    auto& single = stage.Box(stage.Root(), "Still", {600, 600}).AddComponent<Image>("Only");
    single.Owner().AddComponent<SpriteFlipper>(single, std::vector<std::string> {"Only"}, 30);
    stage.Loop.RunFor(1s);
    EXPECT_EQ(single.Asset(), "Only");
}

TEST(TriggerUIAnimator, StopsOnlyContentThatIsShown)
{
    StageFixture stage;
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{"Pressed", ParameterType::Bool}};
    controller->States = {{"Idle", nullptr}};
    Node& panel = stage.Box(stage.Root(), "Panel", {600, 1400});
    Node& content = stage.Box(panel, "Content", {0, 0});
    auto& animator = panel.AddComponent<Animator>(controller);
    TriggerUIAnimator trigger(animator, content, "Pressed");

    trigger.Play();
    EXPECT_TRUE(animator.GetBool("Pressed"));
    // While the content is inactive, Stop leaves the flag as it was. The same call clears it once
    // the content is active again.
    content.SetActive(false);
    trigger.Stop();
    EXPECT_TRUE(animator.GetBool("Pressed"));
    content.SetActive(true);
    trigger.Stop();
    EXPECT_FALSE(animator.GetBool("Pressed"));
}

TEST(NextGameCellPositioner, MeasuresTheFooterFromTheScreensBottom)
{
    StageFixture stage;
    stage.Stage.SetScreen({.Size = {642, 1389}}); // half the reference canvas: one unit is half a pixel
    Node& badge = stage.Box(stage.Root(), "ChatBadge", {600, 400}); // its top at 450 units
    Node& lip = stage.Box(stage.Root(), "HandLip", {600, 250}, {1284, 100}); // its top at 300 units
    auto& positioner = stage.Root().AddComponent<NextGameCellPositioner>(badge, lip);
    // The footer reaches up to the badge's top, 400 + 50 = 450 units. The messaging part is what
    // the badge adds above the lip, 450 - 300 = 150 units. Both are divided by the canvas height
    // of 2778.
    EXPECT_NEAR(positioner.GetGameFooterHeightRatio(), 450.0f / 2778, 1e-5);
    EXPECT_NEAR(positioner.GetMessagingButtonsHeightRatio(), 150.0f / 2778, 1e-5);
    EXPECT_NEAR(positioner.GetScreenYRatio(1389), 1, 1e-6);

    // With a screen height of zero there is nothing to divide by, and all three ratios come back
    // as 0 instead of infinity or NaN.
    stage.Stage.SetScreen({.Size = {642, 0}});
    EXPECT_EQ(positioner.GetGameFooterHeightRatio(), 0);
    EXPECT_EQ(positioner.GetMessagingButtonsHeightRatio(), 0);
    EXPECT_EQ(positioner.GetScreenYRatio(100), 0);
}

TEST(PlatformClientRectConverter, MeasuresANodeInScreenPixelsFromTheTop)
{
    StageFixture stage;
    stage.Stage.SetScreen({.Size = {642, 1389}});
    Node& share = stage.Box(stage.Root(), "Share", {200, 2578}, {100, 50});
    // The node's left side is at 200 - 50 = 150 units and its top lies 2778 - (2578 + 25) = 175
    // units below the canvas top. At half a pixel per unit that makes 75 and 87.5, and the size of
    // 100 by 50 becomes 50 by 25.
    const auto rect = PlatformClientRectConverter::Convert(share);
    EXPECT_EQ(rect, (PlatformClientRect {.Left = 75, .Top = 87.5f, .Width = 50, .Height = 25}));
    EXPECT_EQ(rect.ToData(), Json::parse(R"({"left":75,"top":87.5,"width":50,"height":25})"));

    // A node that hangs under no stage has no screen to be measured on and yields the default
    // rectangle.
    Node loose("Loose");
    EXPECT_EQ(PlatformClientRectConverter::Convert(loose), PlatformClientRect {});
}

TEST(DebugBuildTest, WritesOneLineEveryFrameWithTheRealTime)
{
    StageFixture fixture;
    fixture.Root().CreateChild("Probe").AddComponent<DebugBuildTest>();
    fixture.Loop.RunFrames(3);
    const auto& lines = fixture.Loop.Console.Lines;
    // rfind with position 0 can match at the very start of the line, which makes it a prefix test.
    // Lines written by anything else are not counted.
    ASSERT_EQ(std::count_if(lines.begin(), lines.end(),
                  [](const std::string& line) { return line.rfind("THIS SHOULD APPEAR ", 0) == 0; }),
        3);
    EXPECT_EQ(lines.back(), "THIS SHOULD APPEAR 0.05");
}
