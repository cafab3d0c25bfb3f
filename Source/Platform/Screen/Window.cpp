/*
 * Opens an SDL window with its renderer and runs the window's side of each frame: events in,
 * picture out, wait. PumpEvents turns SDL's queue into lists of input and focus changes that last
 * until its next call, with pointer positions in drawable pixels. Present shows the frame and
 * notes that it did; WaitForNextFrame uses that note to choose between pacing a drawn frame and
 * idling on a still one, then clears it.
 */
#include "Platform/Screen/Window.h"

#include "Platform/Sdl/SdlHandles.h"
#include "Runtime/Console.h"

// GCC 12 takes the string of a text event, moved while the event list grows, for uninitialised.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace Kavelo {

namespace {

// Gives 0 when SDL cannot tell the rate, which the pacer takes as unknown. A negative display
// index, SDL's error value, falls back to the first display.
double DisplayRefreshRate(SDL_Window* window)
{
    SDL_DisplayMode mode {};
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

WindowSize InitialSize(const WindowOptions& options)
{
    if (options.Size)
        return *options.Size;
    SDL_Rect usable {};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return FitPortraitWindow(0, 0);
    return FitPortraitWindow(usable.w, usable.h);
}

} // namespace

// Members are destroyed in reverse order, so the renderer goes before the window it draws to.
struct Window::Handles {
    Sdl::WindowHandle Window;
    Sdl::RendererHandle Renderer;
};

// The pacer starts with a refresh rate of 0, because the display and the renderer's vsync are
// known only once both handles exist. The constructor replaces it near the end.
Window::Window(const WindowOptions& options)
    : _handles(std::make_unique<Handles>()), _pacer(options.TargetFrameRate, 0, options.VSync)
{
    SetAllowedOrientations(options.Orientations);
    const WindowSize size = InitialSize(options);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    _handles->Window.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED,
        SDL_WINDOWPOS_CENTERED, size.Width, size.Height, flags));
    if (!_handles->Window)
        Sdl::Fail("Opening the window");
    SDL_SetWindowMinimumSize(_handles->Window.get(), 320, 480);

    const Uint32 vsync = options.VSync ? SDL_RENDERER_PRESENTVSYNC : 0;
    _handles->Renderer.reset(
        SDL_CreateRenderer(_handles->Window.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    if (!_handles->Renderer) {
        Console::Warning(Sdl::ErrorText("kavelo: no GPU renderer, drawing in software"));
        _handles->Renderer.reset(SDL_CreateRenderer(_handles->Window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!_handles->Renderer)
        Sdl::Fail("Creating a renderer");

    SDL_RendererInfo info {};
    SDL_GetRendererInfo(_handles->Renderer.get(), &info);
    _rendererName = info.name ? info.name : "unknown";
    // Goes by what the renderer reports, not by the option: the software fallback is requested
    // without vsync, and the pacer must then do the waiting itself.
    const bool vsyncOn = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    _pacer = FramePacer(options.TargetFrameRate, DisplayRefreshRate(_handles->Window.get()), vsyncOn);
    _canvas = std::make_unique<SdlCanvas>(*_handles->Renderer);
}

Window::~Window()
{
    // Textures belong to the renderer and go before it.
    _canvas.reset();
}

bool Window::PumpEvents()
{
    _inputEvents.clear();
    _focusChanges.clear();
    _resized = false;
    // Read once before the loop, so that all events of one call are scaled alike.
    const WindowSize drawable = DrawableSize();
    const float density = PixelDensity();
    auto pointer = [this](PointerEvent::Phase phase, int64_t id, float x, float y) {
        _inputEvents.push_back(PointerEvent {phase, id, Vec2(x, y)});
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            _open = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                _open = false;
            else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_EXPOSED)
                _resized = true;
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                _focusChanges.push_back(true);
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                _focusChanges.push_back(false);
            break;
        // Phones report the switch as app events. They go into the same list as window focus, and
        // repeated values are not filtered out.
        case SDL_APP_DIDENTERFOREGROUND:
            _focusChanges.push_back(true);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            _focusChanges.push_back(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as fingers too; their mouse copies would count twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            // Motion counts only while the left button is held, so hovering makes no pointer
            // events. At a density of 2, a press at 100, 50 arrives as 200, 100.
            _mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
            pointer(_mouseDown ? PointerEvent::Phase::Down : PointerEvent::Phase::Up, 0,
                event.button.x * density, event.button.y * density);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown)
                break;
            pointer(PointerEvent::Phase::Move, 0, event.motion.x * density, event.motion.y * density);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window, so they scale by the drawable size and
            // not by the density: 0.5 on a width of 1080 gives 540.
            const auto phase = event.type == SDL_FINGERDOWN ? PointerEvent::Phase::Down
                : event.type == SDL_FINGERUP                ? PointerEvent::Phase::Up
                                                            : PointerEvent::Phase::Move;
            // The mouse is pointer 0, so fingers count from 1.
            pointer(phase, int64_t(event.tfinger.fingerId) + 1, event.tfinger.x * float(drawable.Width),
                event.tfinger.y * float(drawable.Height));
            break;
        }
        case SDL_TEXTINPUT:
            _inputEvents.push_back(TextInputEvent {event.text.text});
            break;
        // SDL repeats this event while a key is held, and the repeats pass through, so a held
        // Backspace gives a stream of events. Keys not listed leave key empty and are dropped;
        // typed characters come as SDL_TEXTINPUT instead.
        case SDL_KEYDOWN: {
            std::optional<KeyEvent::Key> key;
            switch (event.key.keysym.sym) {
            case SDLK_BACKSPACE:
                key = KeyEvent::Key::Backspace;
                break;
            case SDLK_DELETE:
                key = KeyEvent::Key::Delete;
                break;
            case SDLK_LEFT:
                key = KeyEvent::Key::Left;
                break;
            case SDLK_RIGHT:
                key = KeyEvent::Key::Right;
                break;
            case SDLK_HOME:
                key = KeyEvent::Key::Home;
                break;
            case SDLK_END:
                key = KeyEvent::Key::End;
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                key = KeyEvent::Key::Enter;
                break;
            // SDLK_AC_BACK is the back button on Android, handled here as Escape.
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
                key = KeyEvent::Key::Escape;
                break;
            default:
                break;
            }
            if (key)
                _inputEvents.push_back(KeyEvent {*key});
            break;
        }
        default:
            break;
        }
    }
    return _open;
}

WindowSize Window::Size() const
{
    WindowSize size;
    SDL_GetWindowSize(_handles->Window.get(), &size.Width, &size.Height);
    return size;
}

// In pixels, where Size is in window units; the two differ on a high-density display.
WindowSize Window::DrawableSize() const
{
    WindowSize size;
    SDL_GetRendererOutputSize(_handles->Renderer.get(), &size.Width, &size.Height);
    return size;
}

float Window::PixelDensity() const
{
    const WindowSize window = Size();
    const WindowSize drawable = DrawableSize();
    // 2160 pixels over 1080 units give 2. A width of 0 falls back to 1 instead of dividing by
    // zero.
    return window.Width > 0 ? float(drawable.Width) / float(window.Width) : 1.0f;
}

ScreenMetrics Window::Screen() const
{
    const WindowSize drawable = DrawableSize();
    ScreenMetrics metrics;
    metrics.Size = Vec2(float(drawable.Width), float(drawable.Height));
    metrics.SafeArea = Rect {0, 0, float(drawable.Width), float(drawable.Height)};
    return metrics;
}

ScreenOrientation Window::Orientation() const
{
    const WindowSize size = Size();
    return OrientationOf(size.Width, size.Height);
}

void Window::SetAllowedOrientations(const AllowedOrientations& allowed)
{
    // Read by SDL when a window is created or the device turns; a desktop window ignores it.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, OrientationHint(allowed).c_str());
}

void Window::Resize(WindowSize size)
{
    SDL_SetWindowSize(_handles->Window.get(), size.Width, size.Height);
}

void Window::Present()
{
    SDL_RenderPresent(_handles->Renderer.get());
    _canvas->EndFrame();
    _presented = true;
}

void Window::WaitForNextFrame(std::optional<Seconds> somethingDue)
{
    // The performance counter is monotonic, as the pacer needs: a change of the system clock does
    // not disturb the intervals.
    const Seconds now(double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()));
    if (_presented) {
        SleepFor(_pacer.AfterPresent(now));
    } else {
        // A still screen may wait long; input must not, so an event ends the wait at once, and
        // neither may a reply or a timer that falls due meanwhile.
        Seconds wait = _pacer.AfterIdleFrame(now);
        // With 0.1 s to wait and something due in 0.03 s, the wait is cut to 0.03 s. The pacer's
        // deadline would then still lie 0.07 s ahead, and without Restart the next frame would be
        // timed from it and come late.
        if (somethingDue && *somethingDue < wait) {
            wait = *somethingDue;
            _pacer.Restart();
        }
        // SDL's timeout counts whole milliseconds, so 1.9 ms truncates to 1 and takes the plain
        // sleep instead. The longer wait passes a null event, which leaves the event in the queue
        // for PumpEvents to read.
        const int milliseconds = int(wait.count() * 1000);
        if (milliseconds < 2)
            SleepFor(wait);
        else if (SDL_WaitEventTimeout(nullptr, milliseconds) == 1)
            _pacer.Restart();
    }
    _presented = false;
}

} // namespace Kavelo
