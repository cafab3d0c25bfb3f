#include "Messaging/Lifecycle/GameFocusListener.h"
#include "Messaging/Lifecycle/LifecycleListener.h"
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
    listener.OnApplicationFocus(true); // the same return to the app
    listener.OnApplicationFocus(false);
    EXPECT_EQ(resumed, 1);
    test.RunFor(0.5s);
    listener.OnPlatformClientAppResumed();
    EXPECT_EQ(resumed, 1);
    test.RunFor(1.0s);
    listener.OnPlatformClientAppResumed();
    EXPECT_EQ(resumed, 2);

    // While the game is paused its time stands still, and so does the throttle.
    test.Loop.SetTimeScale(0);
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
