/*
 * Describes the machine by SDL's platform name and, if uname succeeds, the system release and
 * hardware name.
 */
#include "Platform/Device/DeviceInfo.h"

#include "Platform/Sdl/SdlHandles.h"

#include <sys/utsname.h>

namespace Kavelo {

DeviceInfo ReadDeviceInfo()
{
    DeviceInfo info;
    info.OperatingSystem = SDL_GetPlatform();
    utsname system {};
    if (uname(&system) == 0) {
        info.OperatingSystem += std::string(" ") + system.release;
        info.Model = system.machine;
    }
    // Covers both a failed uname and an empty machine name.
    if (info.Model.empty())
        info.Model = "unknown";
    return info;
}

} // namespace Kavelo
