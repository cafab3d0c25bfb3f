#pragma once

#include <cstdint>

namespace Kavelo {

/// Keeps SDL subsystems (and the image and font libraries) initialised while it lives. Several may
/// live at once; SDL counts them.
class SdlLibrary {
public:
    enum Parts : uint32_t {
        None = 0,
        Video = 1 << 0,
        Audio = 1 << 1,
        Haptics = 1 << 2,
        Events = 1 << 3,
    };

    /// Fails with a PlatformException (a NoDisplayException for video without a display).
    explicit SdlLibrary(uint32_t parts = None);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

private:
    uint32_t _sdlFlags = 0;
};

} // namespace Kavelo
