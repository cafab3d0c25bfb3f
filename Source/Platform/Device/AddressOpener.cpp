/*
 * Checks text against a narrow form of web address and hands it to SDL only if it passes. Both a
 * refusal and a failure in SDL end in a console warning and false.
 */
#include "Platform/Device/AddressOpener.h"

#include "Platform/Sdl/SdlHandles.h"
#include "Runtime/Console.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Kavelo {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // The size test comes first so that equal never reads past the text; the casts matter because
    // tolower is undefined for negative char values.
    return text.size() >= prefix.size() &&
        std::equal(prefix.begin(), prefix.end(), text.begin(),
            [](char a, char b) { return std::tolower(uint8_t(a)) == std::tolower(uint8_t(b)); });
}

} // namespace

bool IsWebAddress(std::string_view address)
{
    std::string_view rest;
    if (StartsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else if (StartsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    // Spaces, quotes and control characters have no place in an address and every place in an attack.
    for (char c : address)
        if (uint8_t(c) <= ' ' || c == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\')
            return false;
    // The host part keeps any port: "host:80/x" gives "host:80". Without a separator the end is
    // npos and substr takes the whole rest.
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    return !host.empty() && host.front() != '-' && host.front() != ':' && host.front() != '@';
}

bool OpenAddress(std::string_view address)
{
    if (!IsWebAddress(address)) {
        Console::Warning(
            "kavelo: refused to open an address that is not http or https: " + std::string(address));
        return false;
    }
    // SDL needs a terminated string, which a string_view does not promise.
    const std::string copy(address);
    if (SDL_OpenURL(copy.c_str()) != 0) {
        Console::Warning(Sdl::ErrorText("kavelo: could not open " + copy));
        return false;
    }
    return true;
}

} // namespace Kavelo
