#include "PixelAssertions.h"
#include "Platform/Device/SdlDevice.h"
#include "Platform/Graphics/SdlRenderer.h"
#include "Platform/PlatformException.h"
#include "Platform/Screen/Window.h"
#include "Platform/Sdl/SdlLibrary.h"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

TEST(WindowFit, OpensInPortraitWithinTheDisplay)
{
    const struct {
        int DisplayWidth, DisplayHeight;
        WindowSize Expected;
    } cases[] = {
        {1920, 1080, {449, 972}}, // 90 % of the height, at the phone's shape
        {2560, 1440, {598, 1296}}, {400, 1000, {360, 780}}, // a narrow display limits the width instead
        {0, 0, {428, 926}}, // no display known: a phone's size
        {320, 400, {222, 480}}, // never smaller than readable
    };
    for (const auto& [width, height, expected] : cases)
        EXPECT_EQ(FitPortraitWindow(width, height), expected) << width << "x" << height;
}

TEST(ScreenOrientation, FollowsTheShapeOfTheWindow)
{
    EXPECT_EQ(OrientationOf(428, 926), ScreenOrientation::Portrait);
    EXPECT_EQ(OrientationOf(1024, 768), ScreenOrientation::Landscape);
    EXPECT_EQ(OrientationOf(500, 500), ScreenOrientation::Portrait);

    EXPECT_EQ(OrientationHint({}), "Portrait");
    EXPECT_EQ(OrientationHint({.Portrait = true, .PortraitUpsideDown = true}), "Portrait PortraitUpsideDown");
    EXPECT_EQ(OrientationHint({.Portrait = false, .LandscapeLeft = true, .LandscapeRight = true}),
        "LandscapeLeft LandscapeRight");
    EXPECT_EQ(OrientationHint({.Portrait = false}), "Portrait");
}

TEST(Window, WithoutADisplaySaysWhatToDo)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // Asked for by name, or left to SDL, which would fall back to drawing nowhere.
    for (const char* driver : {"x11", ""}) {
        if (*driver)
            setenv("SDL_VIDEODRIVER", driver, 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        try {
            SdlLibrary video(SdlLibrary::Video);
            ADD_FAILURE() << "a window system was found without a display, driver " << driver;
        } catch (const NoDisplayException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("no display found"), std::string::npos) << message;
            EXPECT_NE(message.find("xvfb-run"), std::string::npos) << message;
            EXPECT_NE(message.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << message;
        }
    }
}

TEST(Window, OpensHeadlessDrawsAndReportsItsShape)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The window lives until the process ends: closing it unloads the system's GL and D-Bus libraries,
    // whose own allocations the leak checker would then count against the game.
    static SdlLibrary* video = new SdlLibrary(SdlLibrary::Video);
    static Window* opened = new Window({.Size = WindowSize {428, 926}, .VSync = false, .Hidden = true});
    (void)video;
    Window& window = *opened;
    EXPECT_EQ(window.Size(), (WindowSize {428, 926}));
    EXPECT_EQ(window.Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(window.Screen().Size, Vec2(window.DrawableSize().Width, window.DrawableSize().Height));
    EXPECT_TRUE(window.PumpEvents());

    SdlRenderer renderer(window.Canvas());
    DrawList frame;
    frame.Background = Color::FromHex(0x0E4743);
    frame.Commands = {FillRectCommand {{0, 0, 100, 100}, Red}};
    renderer.Render(frame);
    const PixelImage pixels = window.Canvas().ReadPixels();
    window.Present();
    ASSERT_EQ(pixels.Width, window.DrawableSize().Width);
    EXPECT_TRUE(PixelIs(pixels, 50, 50, Red));
    EXPECT_TRUE(PixelIs(pixels, 200, 500, Color::FromHex(0x0E4743)));

    window.Resize({1024, 768});
    window.PumpEvents();
    EXPECT_EQ(window.Orientation(), ScreenOrientation::Landscape);

    // The game slows its frames down through the device when the screen is still.
    SdlDevice device(window);
    device.SetTargetFrameRate(20);
    EXPECT_EQ(window.Pacer().TargetFrameRate(), 20);
    EXPECT_FALSE(device.OpenAddress("file:///etc/passwd"));

    // The focus comes out in order, from the window and from a phone's background alike.
    window.PumpEvents();
    const struct {
        Uint32 Type;
        Uint8 WindowEvent;
    } sent[] = {
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST},
        {SDL_APP_WILLENTERBACKGROUND, 0},
        {SDL_APP_DIDENTERFOREGROUND, 0},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MOVED},
    };
    for (const auto& [type, windowEvent] : sent) {
        SDL_Event event {};
        event.type = type;
        event.window.event = windowEvent;
        SDL_PushEvent(&event);
    }
    EXPECT_TRUE(window.PumpEvents());
    EXPECT_EQ(window.FocusChanges(), (std::vector<bool> {false, false, true, true}));
    window.PumpEvents();
    EXPECT_TRUE(window.FocusChanges().empty());
}
