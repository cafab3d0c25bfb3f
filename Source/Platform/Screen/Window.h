#pragma once

#include "Engine/Drawing/ScreenMetrics.h"
#include "Engine/Input/InputEvent.h"
#include "Platform/Graphics/SdlCanvas.h"
#include "Platform/Screen/FramePacer.h"
#include "Platform/Screen/ScreenOrientation.h"
#include "Platform/Screen/WindowFit.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace Kavelo {

struct WindowOptions {
    std::string Title = "Kavelo!";
    /// In window units; by default the window fits the display in portrait.
    std::optional<WindowSize> Size;
    bool VSync = true;
    double TargetFrameRate = 60;
    bool Hidden = false;
    /// Read by a phone's SDL when the window opens; a desktop window ignores it.
    AllowedOrientations Orientations {};
};

/// The game's desktop window with its renderer: resizable, high-DPI (the drawable has more pixels
/// than the window has units on such a screen), and paced to the target frame rate. It draws on the
/// GPU where it can and in software where it cannot.
///
/// Needs an SdlLibrary with video to be alive.
class Window {
public:
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles what the system sent since the last call. False once the window has been closed.
    bool PumpEvents();
    /// The pointer, text and key events that the last PumpEvents received, in order, in drawable pixels.
    const std::vector<InputEvent>& InputEvents() const { return _inputEvents; }
    /// How the application's focus changed during the last PumpEvents, in order: true when its window
    /// gained the focus or a phone brought the app back from the background, false when the window
    /// lost it or the app went to the background.
    const std::vector<bool>& FocusChanges() const { return _focusChanges; }
    /// Whether the last PumpEvents saw the drawable change size (or the window be shown again).
    bool Resized() const { return _resized; }
    bool IsOpen() const { return _open; }

    WindowSize Size() const;
    WindowSize DrawableSize() const;
    /// Drawable pixels for each window unit.
    float PixelDensity() const;
    /// The drawable as the engine's stage takes it; a desktop window has no unsafe edges.
    ScreenMetrics Screen() const;
    ScreenOrientation Orientation() const;
    void SetAllowedOrientations(const AllowedOrientations& allowed);
    void Resize(WindowSize size);

    SdlCanvas& Canvas() { return *_canvas; }
    /// The name of SDL's renderer in use, as "opengl" or "software".
    const std::string& RendererName() const { return _rendererName; }

    /// Shows the drawn frame.
    void Present();
    /// Sleeps until the next frame is due; also when nothing was presented, so that a still screen
    /// does not spin. After a still frame the wait follows the pacer's still-frame rate and ends early
    /// when input arrives, or when the main loop has something due sooner.
    void WaitForNextFrame(std::optional<Seconds> somethingDue = std::nullopt);
    FramePacer& Pacer() { return _pacer; }

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
    std::unique_ptr<SdlCanvas> _canvas;
    std::string _rendererName;
    FramePacer _pacer;
    std::vector<InputEvent> _inputEvents;
    std::vector<bool> _focusChanges;
    bool _open = true;
    bool _resized = false;
    bool _mouseDown = false;
    bool _presented = false;
};

} // namespace Kavelo
