#pragma once

#include "App/Edition.h"
#include "Engine/Scene/Stage.h"
#include "Messaging/IHostChannel.h"
#include "Platform/Audio/SdlHaptics.h"
#include "Platform/Audio/SdlSoundPlayer.h"
#include "Platform/Device/SdlDevice.h"
#include "Platform/Graphics/SdlImageDecoder.h"
#include "Platform/Graphics/SdlRenderer.h"
#include "Platform/Net/CurlHttp.h"
#include "Platform/Screen/SdlTextInput.h"
#include "Platform/Screen/Window.h"
#include "Platform/Sdl/SdlLibrary.h"
#include "Platform/Storage/SqlitePreferences.h"
#include "Runtime/Clock.h"
#include "Runtime/MainLoop.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace Kavelo {

/// The multiplayer edition as a host application embeds it: a window of its own, the real ports, and
/// the host on the other side of two callbacks. The host runs the frames on the thread that built the
/// module; its texts may come from any thread.
class EmbeddedModule final : private IHostChannel {
public:
    /// Hands a JSON text to the host; the pointer and size hold only for the call.
    using SendFunction = void (*)(void* user, const char* json, size_t size);

    struct Options {
        /// Empty: the user's data directory.
        std::filesystem::path DataDirectory;
        SendFunction Send = nullptr;
        void* User = nullptr;
        bool DeveloperMenus = false;
    };

    /// Fails while another module lives, before anything of this one is built.
    explicit EmbeddedModule(const Options& options);
    ~EmbeddedModule() override;
    EmbeddedModule(const EmbeddedModule&) = delete;
    EmbeddedModule& operator=(const EmbeddedModule&) = delete;

    /// One text from the host, for the next frame; dropped once the module is being destroyed.
    void Receive(std::string json);
    /// One frame, without pacing; false once the window has been closed.
    bool Frame();

private:
    /// Refuses a second module and makes the data directory ready; answers the directory.
    static std::filesystem::path Prepare(const Options& options);
    void SendToHost(std::string json) override;

    Options _options;
    std::filesystem::path _dataDirectory;
    SystemClock _clock;
    MainLoop _loop;
    SdlLibrary _sdl;
    Window _window;
    SqlitePreferences _preferences;
    CurlHttp _http;
    SdlSoundPlayer _sound;
    SdlHaptics _haptics;
    SdlDevice _device;
    SdlImageDecoder _imageDecoder;
    SdlRenderer _renderer;
    SdlTextMeasurer _measurer;
    SdlImageSizes _imageSizes;
    SdlTextInput _textInput;
    Stage _stage;

    std::unique_ptr<HostedEdition> _edition;
    /// Guards the edition against a text from another thread while the module is destroyed.
    std::mutex _receiveMutex;
    bool _closing = false;
};

} // namespace Kavelo
