/*
 * Passes device requests on to the window, its pacer or the browser opener, and keeps no settings
 * itself.
 */
#include "Platform/Device/SdlDevice.h"

#include "Platform/Device/AddressOpener.h"
#include "Platform/Screen/Window.h"

namespace Kavelo {

void SdlDevice::LockPortrait()
{
    _window.SetAllowedOrientations(AllowedOrientations {});
}

void SdlDevice::AutoRotate(const AllowedOrientations& allowed)
{
    _window.SetAllowedOrientations(allowed);
}

void SdlDevice::SetTargetFrameRate(int framesPerSecond)
{
    _window.Pacer().SetTargetFrameRate(framesPerSecond);
}

bool SdlDevice::OpenAddress(std::string_view address)
{
    // Without the qualifier the name would find this member, which would call itself endlessly.
    return Kavelo::OpenAddress(address);
}

} // namespace Kavelo
