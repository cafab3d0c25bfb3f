#pragma once

#include "Driver/DriverConsole.h"
#include "Driver/DriverHttp.h"
#include "Driver/DriverOptions.h"
#include "Driver/DriverScreen.h"
#include "Driver/MemoryDevice.h"
#include "Driver/RecordingSoundPlayer.h"
#include "Driver/SilentHaptics.h"
#include "Engine/Scene/Stage.h"
#include "Messaging/IHostChannel.h"
#include "Platform/Graphics/SdlImageDecoder.h"
#include "Platform/Storage/SqlitePreferences.h"
#include "Runtime/Clock.h"
#include "Runtime/Json.h"
#include "Runtime/MainLoop.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kavelo {
class Edition;
class HostedEdition;
class IHostChannel;
struct EditionPorts;
} // namespace Kavelo

namespace Kavelo::Driving {

/// Builds the edition that the driver runs, on the driver's ports. An edition that talks to a host
/// sends through the channel, which the driver answers with; the solo edition ignores it.
using EditionFactory = std::function<std::unique_ptr<Edition>(const EditionPorts& ports, IHostChannel& host)>;

/// The host's side of the driver: keeps each text that the edition sends until the next answer.
/// The edition sends on its main loop, so no lock is needed.
class DriverHostChannel final : public IHostChannel {
public:
    void SendToHost(std::string json) override { _sent.push_back(std::move(json)); }
    /// What was sent since the last call, oldest first.
    std::vector<std::string> Take() { return std::exchange(_sent, {}); }

private:
    std::vector<std::string> _sent;
};

/// A running edition without a display, on a manual clock, acted on only as a finger or a host
/// could: one JSON request in, one JSON answer out. Every answer tells what happened since the last
/// one: the texts sent to the host, the warning reports posted, the unhandled errors and the sounds.
///
/// The preferences are the real ones, in the data directory, so that a driver that is killed starts
/// again where the game was saved.
class Driver {
public:
    /// One frame of the manual clock.
    static constexpr Seconds FrameTime {1.0 / 60};

    /// The console goes to the stream.
    Driver(const DriverOptions& options, const EditionFactory& createEdition, std::ostream& console);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Answers one request line; a bad request is answered {"failed": why} and changes nothing.
    std::string Handle(std::string_view line);

    Kavelo::Stage& Stage() { return _stage; }
    MainLoop& Loop() { return _loop; }

private:
    Json Run(const Json& request);
    Json Step(const Json& request);
    Json Pointer(const Json& request);
    Json Type(const Json& request);
    Json Resize(const Json& request);
    Json Host(const Json& request);
    Json Preference(const Json& request);
    Json Screenshot(const Json& request);
    Json Scene();
    void RunFrames(int count);
    void SetScreen(int width, int height);
    /// Adds what happened since the last answer.
    void AddNews(Json& answer);

    DriverConsole _console;
    ManualClock _clock;
    MainLoop _loop;
    SqlitePreferences _preferences;
    DriverHttp _http;
    RecordingSoundPlayer _sound;
    SilentHaptics _haptics;
    MemoryDevice _device;
    SdlImageDecoder _imageDecoder;
    DriverScreen _screen;
    Kavelo::Stage _stage;
    DriverHostChannel _host;
    // Last, so that it goes first: the edition holds on to every port above.
    std::unique_ptr<Edition> _edition;
    /// The same edition when it takes messages from a host outside it; null for the solo and the
    /// developer editions.
    HostedEdition* _hosted = nullptr;
};

/// The data directory's file of stored preferences.
std::filesystem::path PreferencesFile(const std::filesystem::path& dataDirectory);

} // namespace Kavelo::Driving
