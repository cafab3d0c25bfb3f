#include "App/Edition.h"
#include "Engine/Scene/Stage.h"
#include "Platform/Audio/SdlHaptics.h"
#include "Platform/Audio/SdlSoundPlayer.h"
#include "Platform/Device/DataDirectory.h"
#include "Platform/Device/DeviceInfo.h"
#include "Platform/Device/SdlDevice.h"
#include "Platform/Graphics/DrawListPainter.h"
#include "Platform/Graphics/ImageCodec.h"
#include "Platform/Graphics/SdlImageDecoder.h"
#include "Platform/Graphics/SdlRenderer.h"
#include "Platform/Net/CurlHttp.h"
#include "Platform/PlatformException.h"
#include "Platform/Screen/SdlTextInput.h"
#include "Platform/Screen/Window.h"
#include "Platform/Sdl/SdlLibrary.h"
#include "Platform/Storage/SqlitePreferences.h"
#include "Programs/Player/PlayerOptions.h"
#include "Programs/Player/PresentProbe.h"
#include "Runtime/Clock.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"
#include "Scenes/Theme/Theme.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <regex>
#include <thread>

using namespace Kavelo;

namespace {

/// A screenshot is taken once nothing has been drawn for this long: the menu has eased in.
constexpr Seconds SettledTime {0.5};
/// A screen that never settles is taken as it is after this long.
constexpr Seconds LongestWaitForSettling {10};
/// A still screen is looked at again no more often than this: input, a reply and a timer that falls
/// due wake the loop at once, so a table at rest costs next to nothing.
constexpr double StillFramesPerSecondAtMost = 10;

void WriteFile(const std::string& path, const std::vector<std::byte>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!file)
        throw PlatformException("Cannot write " + path);
}

/// Runs frames in real time until the screen has been still for a while.
void RunUntilSettled(MainLoop& loop, const Stage& stage)
{
    const Seconds frame(1.0 / stage.TargetFrameRate());
    int drawn = -1;
    Seconds still {0};
    for (Seconds waited {0}; waited < LongestWaitForSettling && still < SettledTime; waited += frame) {
        loop.RunFrame();
        still = stage.FramesRendered() == drawn ? still + frame : Seconds(0);
        drawn = stage.FramesRendered();
        std::this_thread::sleep_for(frame);
    }
}

int Play(const PlayerOptions& options)
{
    const std::filesystem::path dataDirectory =
        options.DataDirectory.empty() ? DefaultDataDirectory() : std::filesystem::path(options.DataDirectory);
    PrepareDataDirectory(dataDirectory);

    SystemClock clock;
    MainLoop loop(clock);
    SdlLibrary sdl(SdlLibrary::Video | SdlLibrary::Events);

    WindowOptions windowOptions;
    if (options.WindowSize)
        windowOptions.Size = WindowSize {options.WindowSize->first, options.WindowSize->second};
    windowOptions.Hidden = !options.Screenshot.empty();
    Window window(windowOptions);
    Console::Log(fmt::format("kavelo: a window of {}x{} ({}x{} pixels) drawn with {}, data in {}",
        window.Size().Width, window.Size().Height, window.DrawableSize().Width, window.DrawableSize().Height,
        window.RendererName(), dataDirectory.string()));

    SqlitePreferences preferences(dataDirectory / "Preferences.db");
    CurlHttp http(loop);
    SdlSoundPlayer sound;
    SdlHaptics haptics;
    SdlDevice device(window);
    SdlImageDecoder imageDecoder;

    PresentProbe probe;
    SdlRenderer renderer(window.Canvas(), [&window, &probe] {
        window.Present();
        probe.Presented();
    });
    SdlTextMeasurer measurer(window.Canvas());
    SdlImageSizes imageSizes(window.Canvas());
    SdlTextInput textInput(window.PixelDensity());
    Stage stage(loop, {renderer, measurer, &imageSizes, &textInput});
    stage.SetBackground(Theme::FeltEdge);
    stage.SetScreen(window.Screen());

    const DeviceInfo deviceInfo = ReadDeviceInfo();
    const EditionPorts ports {
        .Loop = loop,
        .Stage = stage,
        .Preferences = preferences,
        .Http = http,
        .Sound = sound,
        .Haptics = haptics,
        .Device = device,
        .ImageDecoder = imageDecoder,
        .ImageAssets = window.Canvas(),
        .DeviceModel = deviceInfo.Model,
        .OperatingSystem = deviceInfo.OperatingSystem,
    };
    std::unique_ptr<Edition> edition =
        options.Developer ? CreateDeveloperEdition(ports) : CreateSoloEdition(ports);

    if (!options.Screenshot.empty()) {
        sound.AddEmbeddedSounds();
        RunUntilSettled(loop, stage);
        // Painted again without presenting, so that the frame can be read back from the GPU.
        PaintDrawList(window.Canvas(), stage.BuildDrawList());
        WriteFile(options.Screenshot, EncodePng(window.Canvas().ReadPixels()));
        edition.reset();
        return 0;
    }

    bool soundsAdded = false;
    while (window.PumpEvents() && !probe.Done()) {
        if (window.Resized()) {
            stage.SetScreen(window.Screen());
            textInput.SetPixelDensity(window.PixelDensity());
        }
        for (const bool hasFocus : window.FocusChanges())
            edition->OnApplicationFocus(hasFocus);
        for (const InputEvent& event : window.InputEvents())
            stage.Input().Push(event);
        loop.RunFrame();
        // The sounds are read once the first picture is up, so that the window shows sooner: nothing
        // can be tapped before that picture, so no cue is asked for before the sounds are there.
        if (!soundsAdded && stage.FramesRendered() > 0) {
            sound.AddEmbeddedSounds();
            soundsAdded = true;
        }
        // The edition sets the pace: frames that draw at its target rate, still ones at its slower one.
        window.Pacer().SetTargetFrameRate(stage.TargetFrameRate());
        window.Pacer().SetStillFrameRate(std::min(stage.StillFrameRate(), StillFramesPerSecondAtMost));
        window.WaitForNextFrame(loop.RealTimeUntilDue());
    }
    edition.reset();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app {"Kavelo! - dominoes for two", "kavelo"};
    PlayerOptions options;
    std::string size;
    app.add_flag("--developer", options.Developer,
        "Open the developer edition: the multiplayer table with the developer menus, against a scripted "
        "host");
    app.add_option("--data-dir", options.DataDirectory,
           "Keep the game's data in DIR (default: the user's data directory)")
        ->option_text("DIR");
    app.add_option("--size", size, "Open the window at W by H window units, as 428x926")
        ->option_text("WxH")
        ->check(CLI::Validator(
            [](std::string& text) {
                return std::regex_match(text, std::regex("[1-9][0-9]{1,4}x[1-9][0-9]{1,4}"))
                    ? std::string()
                    : "expected WxH, as 428x926";
            },
            "WxH"));
    app.add_option("--screenshot", options.Screenshot,
           "Draw the main menu, once it has settled, into the PNG file FILE and quit")
        ->option_text("FILE");
    app.set_version_flag("--version", std::string("kavelo ") + KAVELO_VERSION);
    CLI11_PARSE(app, argc, argv);

    if (!size.empty()) {
        const auto x = size.find('x');
        options.WindowSize = std::make_pair(std::stoi(size.substr(0, x)), std::stoi(size.substr(x + 1)));
    }

    try {
        return Play(options);
    } catch (const NoDisplayException& error) {
        std::cerr << "kavelo: " << error.what() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "kavelo: " << error.what() << "\n";
    }
    return 1;
}
