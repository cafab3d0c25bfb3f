#pragma once

#include "Driver/DriverConsole.h"
#include "Driver/DriverHttp.h"
#include "Driver/DriverScreen.h"
#include "Driver/MemoryDevice.h"
#include "Driver/PlayerTransport.h"
#include "Driver/RecordingSoundPlayer.h"
#include "Driver/SilentHaptics.h"
#include "Engine/Scene/Stage.h"
#include "Platform/Graphics/SdlImageDecoder.h"
#include "Platform/Storage/SqlitePreferences.h"
#include "Runtime/Clock.h"
#include "Runtime/JsonFull.h"
#include "Runtime/MainLoop.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace Kavelo {
class Edition;
}

namespace Kavelo::Speed {

/// The solo edition in this process on the test driver's ports: a manual clock, a screen that only
/// counts the frames handed to it, the real preferences in a data directory. Every frame is run by
/// RunFrame, which hands its own length, measured on the steady clock, to the observer: the module's
/// work in the frame without any renderer. A player plays on it as on the driver program.
class HeadlessTable final : public Driving::PlayerTransport {
public:
    static constexpr Seconds FrameTime {1.0 / 60};

    HeadlessTable(const std::filesystem::path& dataDirectory, uint64_t seed, int width, int height);
    ~HeadlessTable() override;
    HeadlessTable(const HeadlessTable&) = delete;
    HeadlessTable& operator=(const HeadlessTable&) = delete;

    /// Runs one frame of game time; returns its length in seconds of real time.
    double RunFrame();
    void Step(int frames) override;
    void Pointer(PointerEvent::Phase phase, float x, float y) override;
    /// What is on screen now, as the driver describes it.
    Json Scene() override;
    std::optional<std::string> StoredText(const std::string& key) override;
    const Edition& Game() const { return *_edition; }
    int64_t Frames() const { return _loop.FrameCount(); }
    /// What the edition wrote to its console.
    std::string ConsoleText() const { return _consoleText.str(); }

    /// Told of each frame's length and of the edition that ran it.
    std::function<void(double seconds, const Edition& edition)> OnFrame;

private:
    std::ostringstream _consoleText;
    Driving::DriverConsole _console;
    ManualClock _clock;
    MainLoop _loop;
    SqlitePreferences _preferences;
    Driving::DriverHttp _http;
    Driving::RecordingSoundPlayer _sound;
    Driving::SilentHaptics _haptics;
    Driving::MemoryDevice _device;
    SdlImageDecoder _imageDecoder;
    Driving::DriverScreen _screen;
    Stage _stage;
    std::unique_ptr<Edition> _edition;
};

} // namespace Kavelo::Speed
