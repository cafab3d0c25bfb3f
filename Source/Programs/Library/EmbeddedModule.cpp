#include "Programs/Library/EmbeddedModule.h"

#include "App/AppLifetimeScope.h"
#include "Platform/Device/DataDirectory.h"
#include "Platform/Device/DeviceInfo.h"
#include "Runtime/Console.h"
#include "Scenes/Theme/Theme.h"

namespace Kavelo {

namespace {

WindowOptions ModuleWindow()
{
    WindowOptions options;
    // The host sets the pace: each frame runs when it asks, never waiting for the display.
    options.VSync = false;
    return options;
}

} // namespace

std::filesystem::path EmbeddedModule::Prepare(const Options& options)
{
    // Before the main loop: a second one would be refused with a less telling error.
    SingleRoot<AppLifetimeScope>::RefuseSecond(AppLifetimeScope::RootName);
    std::filesystem::path directory =
        options.DataDirectory.empty() ? DefaultDataDirectory() : options.DataDirectory;
    PrepareDataDirectory(directory);
    return directory;
}

EmbeddedModule::EmbeddedModule(const Options& options)
    : _options(options), _dataDirectory(Prepare(options)), _loop(_clock),
      _sdl(SdlLibrary::Video | SdlLibrary::Events), _window(ModuleWindow()),
      _preferences(_dataDirectory / "Preferences.db"), _http(_loop), _device(_window),
      _renderer(_window.Canvas(), [this] { _window.Present(); }), _measurer(_window.Canvas()),
      _imageSizes(_window.Canvas()), _textInput(_window.PixelDensity()),
      _stage(_loop, {_renderer, _measurer, &_imageSizes, &_textInput})
{
    _sound.AddEmbeddedSounds();
    _stage.SetBackground(Theme::FeltEdge);
    _stage.SetScreen(_window.Screen());

    const DeviceInfo deviceInfo = ReadDeviceInfo();
    _edition = CreateMultiplayerEdition(
        {
            .Loop = _loop,
            .Stage = _stage,
            .Preferences = _preferences,
            .Http = _http,
            .Sound = _sound,
            .Haptics = _haptics,
            .Device = _device,
            .ImageDecoder = _imageDecoder,
            .ImageAssets = _window.Canvas(),
            .DeviceModel = deviceInfo.Model,
            .OperatingSystem = deviceInfo.OperatingSystem,
        },
        *this, _options.DeveloperMenus);
}

EmbeddedModule::~EmbeddedModule()
{
    {
        std::lock_guard lock(_receiveMutex);
        _closing = true;
    }
    // What the edition sends while it goes still reaches the host; what the host sends no longer
    // reaches the edition.
    _edition.reset();
}

void EmbeddedModule::Receive(std::string json)
{
    // The host knows the module only once it is built, so the edition is there unless it is going.
    std::lock_guard lock(_receiveMutex);
    if (!_closing)
        _edition->ReceiveFromHost(std::move(json));
}

bool EmbeddedModule::Frame()
{
    if (!_window.IsOpen() || !_window.PumpEvents())
        return false;
    if (_window.Resized()) {
        _stage.SetScreen(_window.Screen());
        _textInput.SetPixelDensity(_window.PixelDensity());
    }
    for (const bool hasFocus : _window.FocusChanges())
        _edition->OnApplicationFocus(hasFocus);
    for (const InputEvent& event : _window.InputEvents())
        _stage.Input().Push(event);
    _loop.RunFrame();
    return _window.IsOpen();
}

void EmbeddedModule::SendToHost(std::string json)
{
    if (_options.Send)
        _options.Send(_options.User, json.data(), json.size());
}

} // namespace Kavelo
