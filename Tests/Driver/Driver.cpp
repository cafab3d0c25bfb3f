/*
 * Runs a game edition in this process and turns each request line into one answer line. Handle
 * parses the line, Run picks a handler by its "do", and the handler works on the stage, the
 * preferences or the edition. Time moves only in RunFrames, so the game stands still between
 * requests. A BadRequest thrown on the way becomes a "failed" answer, which skips AddNews: what
 * the host channel, HTTP, console and sound player have collected then waits for the next answer
 * that succeeds.
 */
#include "Driver/Driver.h"

#include "App/Edition.h"
#include "Driver/SceneDescription.h"
#include "Engine/Input/InputEvent.h"
#include "Platform/Device/DataDirectory.h"
#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Runtime/Random.h"
#include "Scenes/Theme/Theme.h"

#include <fmt/format.h>
#include <fstream>

namespace Kavelo::Driving {

namespace {

/// A request that the driver cannot carry out; its message is the answer's "failed".
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The most frames that one step may run: a whole match takes far fewer.
constexpr int MaxFramesPerStep = 60 * 60 * 60;
/// The largest screen side, in pixels, that the driver draws.
constexpr int MaxScreenSide = 8192;

// The result refers into the request, so it is valid only as long as the request lives.
const Json& Field(const Json& request, const char* name)
{
    auto found = request.find(name);
    if (found == request.end())
        throw BadRequest(fmt::format("\"{}\" is missing", name));
    return *found;
}

// Both bounds belong to the range: with 0 and 1000, both 0 and 1000 pass and 1001 is refused.
int IntegerField(const Json& request, const char* name, int low, int high)
{
    const Json& value = Field(request, name);
    if (!value.is_number_integer())
        throw BadRequest(fmt::format("\"{}\" must be a whole number", name));
    // Compared in 64 bits before it is narrowed: 4294967297 cast to int first would become 1 and
    // pass.
    const auto number = value.get<int64_t>();
    if (number < low || number > high)
        throw BadRequest(fmt::format("\"{}\" must be from {} to {}", name, low, high));
    return int(number);
}

float NumberField(const Json& request, const char* name)
{
    const Json& value = Field(request, name);
    if (!value.is_number())
        throw BadRequest(fmt::format("\"{}\" must be a number", name));
    return value.get<float>();
}

// An empty text is refused like a missing one. Host does its own check, which lets an empty
// message through.
std::string TextField(const Json& request, const char* name)
{
    const Json& value = Field(request, name);
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        throw BadRequest(fmt::format("\"{}\" must be a text", name));
    return value.get<std::string>();
}

void WriteFile(const std::string& path, const std::vector<std::byte>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A file that could not be opened is caught here too, as the stream keeps its error through
    // the write.
    if (!file)
        throw BadRequest("cannot write " + path);
}

} // namespace

std::filesystem::path PreferencesFile(const std::filesystem::path& dataDirectory)
{
    return dataDirectory / "Preferences.db";
}

// Members are built in the order the header declares them: the console comes first, so that it is
// installed before the rest starts, and the screen comes before the stage that is given it. The
// comma expression prepares the data directory before the preferences open their file in it.
Driver::Driver(const DriverOptions& options, const EditionFactory& createEdition, std::ostream& console)
    : _console(console), _clock(options.Utc), _loop(_clock),
      _preferences((PrepareDataDirectory(options.DataDirectory), PreferencesFile(options.DataDirectory))),
      _screen(options.Width, options.Height), _stage(_loop, {_screen, _screen, &_screen})
{
    // Done before the edition is built, so that random choices made during its construction
    // already follow the seed.
    SeedSource::Reset(options.Seed);
    _stage.SetBackground(Theme::FeltEdge);
    SetScreen(options.Width, options.Height);
    const EditionPorts ports {
        _loop, _stage, _preferences, _http, _sound, _haptics, _device, _imageDecoder, _screen};
    _edition = createEdition(ports, _host);
    if (!_edition)
        throw InvalidOperationException("The edition was not built");
    // _hosted only borrows the edition that _edition owns. It stays null for an edition that takes
    // no messages, and Host then refuses the request.
    if (_edition->TakesHostMessages())
        _hosted = dynamic_cast<HostedEdition*>(_edition.get());
}

Driver::~Driver()
{
    // The edition goes while its ports are still alive, and the flush follows so that a preference
    // stored on the way out is covered too.
    _edition.reset();
    _preferences.Flush();
}

std::string Driver::Handle(std::string_view line)
{
    Json answer;
    try {
        // The inner try turns a parse error into a BadRequest, so that the caller reads "not JSON"
        // and not "the driver failed".
        Json request;
        try {
            request = ParseJson(line);
        } catch (const std::exception& error) {
            throw BadRequest(std::string("not JSON: ") + error.what());
        }
        if (!request.is_object())
            throw BadRequest("a request is a JSON object");
        answer = Run(request);
    } catch (const BadRequest& error) {
        return ToJsonText(Json {{"failed", error.what()}});
    } catch (const std::exception& error) {
        // The game's own failures come through the console; this is the driver's.
        return ToJsonText(Json {{"failed", std::string("the driver failed: ") + error.what()}});
    }
    // Taken after the request has run, so the news includes what this request caused, such as the
    // sounds of the frames it stepped.
    AddNews(answer);
    return ToJsonText(answer);
}

Json Driver::Run(const Json& request)
{
    const Json& what = Field(request, "do");
    if (!what.is_string())
        throw BadRequest("\"do\" must be a text");
    const auto& name = what.get_ref<const std::string&>();
    if (name == "step")
        return Step(request);
    if (name == "pointer")
        return Pointer(request);
    if (name == "type")
        return Type(request);
    if (name == "resize")
        return Resize(request);
    if (name == "preference")
        return Preference(request);
    if (name == "screenshot")
        return Screenshot(request);
    if (name == "scene")
        return Scene();
    if (name == "host")
        return Host(request);
    throw BadRequest(fmt::format("no request is called \"{}\"", name));
}

Json Driver::Step(const Json& request)
{
    // At most 216000 frames, an hour of game time at 60 a second. Zero is allowed: no time passes
    // and the answer brings only the news.
    RunFrames(IntegerField(request, "frames", 0, MaxFramesPerStep));
    return Json::object();
}

Json Driver::Pointer(const Json& request)
{
    const std::string phase = TextField(request, "phase");
    PointerEvent event;
    if (phase == "down")
        event.Kind = PointerEvent::Phase::Down;
    else if (phase == "move")
        event.Kind = PointerEvent::Phase::Move;
    else if (phase == "up")
        event.Kind = PointerEvent::Phase::Up;
    else
        throw BadRequest("\"phase\" must be down, move or up");
    // Both coordinates are read before the event is queued, so a bad one leaves the input
    // untouched.
    event.Position = {NumberField(request, "x"), NumberField(request, "y")};
    _stage.Input().Push(event);
    // Each pointer request costs one frame: a tap sent as down and up takes two, or 1/30 of a
    // second.
    RunFrames(1);
    return Json::object();
}

// GCC 12 takes the string of the text alternative as read when an input event holding a key moves.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
Json Driver::Type(const Json& request)
{
    // What a keyboard gives the focused text field: keys that erase, then composed text.
    const int erase = request.contains("backspaces") ? IntegerField(request, "backspaces", 0, 1000) : 0;
    // Events are queued in typing order: {"backspaces": 2, "text": "ab"} gives two Backspace keys
    // and then one text event, all ahead of the same frame.
    for (int i = 0; i < erase; ++i)
        _stage.Input().Push(KeyEvent {KeyEvent::Key::Backspace});
    if (request.contains("text"))
        _stage.Input().Push(TextInputEvent {TextField(request, "text")});
    RunFrames(1);
    return Json::object();
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

Json Driver::Resize(const Json& request)
{
    const int width = IntegerField(request, "width", 1, MaxScreenSide);
    const int height = IntegerField(request, "height", 1, MaxScreenSide);
    // Reached only when both sides are valid, so a bad height does not leave a new width behind.
    // The offscreen canvas keeps its old size until the next Screenshot.
    SetScreen(width, height);
    return Json::object();
}

Json Driver::Host(const Json& request)
{
    if (!_hosted)
        throw BadRequest("this edition has no host to take messages from");
    const Json& text = Field(request, "text");
    if (!text.is_string())
        throw BadRequest("\"text\" must be a text");
    // No frame runs here: work that the edition leaves to the main loop waits for a later request
    // that runs one.
    _hosted->ReceiveFromHost(text.get<std::string>());
    return Json::object();
}

Json Driver::Preference(const Json& request)
{
    const std::string key = TextField(request, "key");
    // Stays null when no getter finds the key, so the answer has a "value" either way. Text is
    // tried first, then whole numbers, then fractions.
    Json value = nullptr;
    if (auto text = _preferences.GetString(key))
        value = *text;
    else if (auto integer = _preferences.GetInt(key))
        value = *integer;
    else if (auto number = _preferences.GetFloat(key))
        value = *number;
    return Json {{"value", value}};
}

Json Driver::Screenshot(const Json& request)
{
    const std::string path = TextField(request, "path");
    // Sides set by Resize are whole numbers up to 8192, which a float holds exactly, so the casts
    // below lose nothing.
    const Vec2 size = _stage.Screen().Size;
    WriteFile(path, _screen.Screenshot(_stage.BuildDrawList(), int(size.x), int(size.y)));
    return Json::object();
}

Json Driver::Scene()
{
    // AddNews writes into this same object afterwards, so a "sent", "warnings", "errors" or
    // "sounds" in the description would be overwritten.
    return DescribeScene(_stage, _edition->Animations(), _edition->TableViews());
}

void Driver::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves first, so that the loop's frame already sees the new time.
        _clock.Advance(FrameTime);
        _loop.RunFrame();
    }
}

void Driver::SetScreen(int width, int height)
{
    const Vec2 size {float(width), float(height)};
    _stage.SetScreen({size, Rect {0, 0, size.x, size.y}});
}

void Driver::AddNews(Json& answer)
{
    answer["sent"] = _host.Take();
    // Set even when no warning came, so that a reader finds an empty array and not a missing key.
    answer["warnings"] = Json::array();
    for (Json& warning : _http.TakeWarnings())
        answer["warnings"].push_back(std::move(warning));
    answer["errors"] = _console.TakeErrors();
    answer["sounds"] = _sound.TakeNames();
}

} // namespace Kavelo::Driving
