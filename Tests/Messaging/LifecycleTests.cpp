/*
 * Checks how focus, resume and orientation events reach the rest of the game. The focus and resume
 * tests drive a listener by hand on a test loop whose clock and time scale they control, and
 * record what subscribers hear. The orientation test replaces the device with one that writes down
 * the calls it gets.
 */
#include "Messaging/Lifecycle/GameFocusListener.h"
#include "Messaging/Lifecycle/LifecycleListener.h"
#include "Messaging/Lifecycle/OrientationHandler.h"
#include "Support/Fakes.h"
#include "Tools/Time/GamePauser.h"

#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

TEST(GameFocusListener, PausesTheGameBeforeTellingItsListeners)
{
    TestLoop test;
    GameFocusListener listener;
    std::vector<std::pair<bool, double>> heard; // focus, and the time scale at that moment
    // Reading the time scale inside the callback shows the order: it is already 0 when the loss of
    // focus is heard, and back to 1 when its return is.
    auto subscription = listener.OnGameFocus().Subscribe(
        [&](const bool& focused) { heard.emplace_back(focused, test.Loop.TimeScale()); });
    std::vector<bool> sound;
    auto soundSubscription = GamePauser::SoundPaused.Subscribe([&](bool paused) { sound.push_back(paused); });

    listener.OnGameUnfocused();
    listener.OnGameFocused();
    EXPECT_EQ(heard, (std::vector<std::pair<bool, double>> {{false, 0.0}, {true, 1.0}}));
    EXPECT_EQ(sound, (std::vector<bool> {true, false}));
}

TEST(LifecycleListener, PassesOneResumeASecondOfGameTime)
{
    TestLoop test;
    LifecycleListener listener;
    int resumed = 0;
    auto subscription = listener.OnAppResumed().Subscribe([&](const Unit&) { ++resumed; });

    listener.OnPlatformClientAppResumed();
    // Two sources can report one return to the app; the second falls within the same second and is
    // dropped. Losing focus is not a resume at all.
    listener.OnApplicationFocus(true); // the same return to the app
    listener.OnApplicationFocus(false);
    EXPECT_EQ(resumed, 1);
    test.RunFor(0.5s);
    listener.OnPlatformClientAppResumed();
    EXPECT_EQ(resumed, 1);
    // Now 1.5 seconds after the first resume, so the next one passes.
    test.RunFor(1.0s);
    listener.OnPlatformClientAppResumed();
    EXPECT_EQ(resumed, 2);

    // While the game is paused its time stands still, and so does the throttle.
    test.Loop.SetTimeScale(0);
    // Three seconds at scale 0 add no game time, so the focus below is still within the second
    // that began with the last resume.
    test.RunFor(3s);
    listener.OnApplicationFocus(true);
    EXPECT_EQ(resumed, 2);
    test.Loop.SetTimeScale(1);
    test.RunFor(1.1s);
    listener.OnApplicationFocus(true);
    EXPECT_EQ(resumed, 3);
}

} // namespace
} // namespace Kavelo

namespace Kavelo {
namespace {

struct RecordingDevice final : IDevice {
    void LockPortrait() override { Calls.push_back("portrait"); }
    void AutoRotate(const AllowedOrientations& allowed) override
    {
        // Only permission for all four orientations is recorded as "every way", so a partial one
        // would fail the comparison.
        Calls.push_back(allowed == AllowedOrientations {true, true, true, true} ? "every way" : "some ways");
    }
    void SetTargetFrameRate(int) override { }
    bool OpenAddress(std::string_view) override { return false; }
    std::vector<std::string> Calls;
};

} // namespace

TEST(OrientationHandler, TurnsEveryWayWhenAskedAndBackUpright)
{
    RecordingDevice device;
    OrientationHandler handler(device);
    handler.SetAutorotate(true);
    handler.SetAutorotate(false);
    // Exactly two calls: building the handler does not touch the device's orientation.
    EXPECT_EQ(device.Calls, std::vector<std::string>({"every way", "portrait"}));
}

} // namespace Kavelo
