/*
 * Builds the outgoing links from build settings and opens them through the device that the
 * innermost Scope installed. Every opening passes through OpenAddress, which drops an address
 * without a real host before it looks for a device.
 */
#include "Solo/SoloLinker.h"

#include "Runtime/Console.h"
#include "Runtime/Device.h"

#ifndef KAVELO_MULTIPLAYER_URL
// Applies only when the build defines no address of its own; the ".invalid" host then makes
// IsRealAddress report the link as absent.
#define KAVELO_MULTIPLAYER_URL "https://link.kavelo.invalid/multiplayer?af_ad="
#endif
#ifndef KAVELO_WEB_URL
#define KAVELO_WEB_URL "https://www.kavelo.invalid"
#endif
#ifndef KAVELO_SUPPORT_MAIL
#define KAVELO_SUPPORT_MAIL "support@kavelo.invalid"
#endif

namespace Kavelo {

namespace {

constexpr std::string_view PrivacyPolicyPath = "/solo-pp-tc-landing";
// Already percent-encoded, because it is put into the mail address's query as it stands.
constexpr std::string_view SupportSubject = "Kavelo!%20Solo%20Support";
constexpr std::string_view MissingDomain = ".invalid";

/// The host of a web address ("https://host/...") or the domain of a mail address
/// ("mailto:name@domain?..."); empty for anything else.
std::string_view HostOf(std::string_view address)
{
    std::string_view rest;
    if (const auto scheme = address.find("://"); scheme != std::string_view::npos)
        rest = address.substr(scheme + 3);
    else if (address.starts_with("mailto:")) {
        rest = address.substr(7);
        const auto at = rest.find('@');
        if (at == std::string_view::npos)
            return {};
        rest = rest.substr(at + 1);
    } else
        return {};
    const auto end = rest.find_first_of("/?:#");
    return rest.substr(0, end);
}

} // namespace

// Remembers the device installed before, so scopes can nest; they must end in reverse order, or an
// older device would be put back too early.
SoloLinker::Scope::Scope(IDevice& device) : _previous(_device)
{
    _device = &device;
}

SoloLinker::Scope::~Scope()
{
    _device = _previous;
}

std::string SoloLinker::MultiplayerUrl()
{
    return KAVELO_MULTIPLAYER_URL;
}

std::string SoloLinker::PrivacyPolicyUrl()
{
    return std::string(KAVELO_WEB_URL) + std::string(PrivacyPolicyPath);
}

std::string SoloLinker::SupportMailUrl()
{
    return "mailto:" + std::string(KAVELO_SUPPORT_MAIL) + "?subject=" + std::string(SupportSubject);
}

bool SoloLinker::IsRealAddress(std::string_view address)
{
    std::string_view host = HostOf(address);
    if (host.empty())
        return false;
    // "name.invalid." is the same name written in full.
    if (host.ends_with('.'))
        host.remove_suffix(1);
    // The suffix is compared with its dot, so "notinvalid" is not caught by it; the bare name
    // "invalid" needs the first comparison.
    return host != MissingDomain.substr(1) && !host.ends_with(MissingDomain);
}

void SoloLinker::OpenMultiplayerUrl(std::string_view source)
{
    OpenAddress(MultiplayerUrl() + std::string(source));
}

bool SoloLinker::OpenAddress(std::string_view address)
{
    if (!IsRealAddress(address))
        return false;
    // Unlike an absent link, which is refused silently, a real address without a device leaves a
    // warning.
    if (!_device) {
        Console::Warning("SoloLinker: no device to open " + std::string(address));
        return false;
    }
    return _device->OpenAddress(address);
}

} // namespace Kavelo
