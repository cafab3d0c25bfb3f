#include "Platform/Sdl/SdlLibrary.h"

#include "Platform/Sdl/SdlHandles.h"

#include <SDL_image.h>
#include <mutex>

namespace Kavelo {

namespace {

// The image reader and the font library keep no count of their own users.
std::mutex libraryMutex;
int libraryUsers = 0;

uint32_t SdlFlags(uint32_t parts)
{
    uint32_t flags = 0;
    if (parts & SdlLibrary::Video)
        flags |= SDL_INIT_VIDEO;
    if (parts & SdlLibrary::Audio)
        flags |= SDL_INIT_AUDIO;
    if (parts & SdlLibrary::Haptics)
        flags |= SDL_INIT_HAPTIC;
    if (parts & SdlLibrary::Events)
        flags |= SDL_INIT_EVENTS;
    return flags;
}

std::string NoDisplayText(const std::string& detail)

{

    return "no display found (" + detail

        + "); set DISPLAY or run under xvfb-run, or SDL_VIDEODRIVER=offscreen for headless";
}

void ReleaseLibraries()
{
    std::lock_guard lock(libraryMutex);
    if (libraryUsers > 0 && --libraryUsers == 0) {
        IMG_Quit();
        TTF_Quit();
    }
}

} // namespace

SdlLibrary::SdlLibrary(uint32_t parts)
{
    {
        std::lock_guard lock(libraryMutex);
        if (libraryUsers == 0) {
            if (TTF_Init() != 0)
                Sdl::Fail("Starting the font library");
            IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        }
        ++libraryUsers;
    }

    const uint32_t flags = SdlFlags(parts);
    if (flags == 0)
        return;
#if defined(__linux__) && !defined(__ANDROID__)
    // A desktop without a display is told so at once, before the window systems' own libraries
    // write their complaints.
    if ((parts & Video) && !SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") &&
        !SDL_getenv("WAYLAND_DISPLAY")) {
        ReleaseLibraries();
        throw NoDisplayException(NoDisplayText("neither DISPLAY nor WAYLAND_DISPLAY is set"));
    }
#endif
    if (SDL_InitSubSystem(flags) != 0) {
        std::string error = SDL_GetError();
        ReleaseLibraries();
        if (parts & Video)
            throw NoDisplayException("no display found (" + error +
                "); set DISPLAY or run under xvfb-run, or SDL_VIDEODRIVER=offscreen for headless");
        throw PlatformException("Starting SDL: " + error);
    }
    _sdlFlags = flags;

    // Without a display SDL falls back to drawing nowhere; a window that nobody can see would look
    // like a hang. Headless drawing is what one asks for by name.
    if (parts & Video) {
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        const bool invisible = driver &&
            (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0 ||
                SDL_strcmp(driver, "evdev") == 0);
        if (invisible && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
            std::string found = driver;
            SDL_QuitSubSystem(_sdlFlags);
            _sdlFlags = 0;
            ReleaseLibraries();
            throw NoDisplayException(NoDisplayText("only the " + found + " driver"));
        }
    }
}

SdlLibrary::~SdlLibrary()
{
    if (_sdlFlags != 0)
        SDL_QuitSubSystem(_sdlFlags);
    ReleaseLibraries();
}

} // namespace Kavelo
