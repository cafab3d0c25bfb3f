/*
 * Reads the scheme and host out of an address with libcurl's URL parser, both in lower case so
 * that they compare directly. Parse gives nothing when the address or its scheme cannot be read,
 * but a missing host becomes an empty string.
 */
#include "Platform/Net/HttpAddress.h"

#include "Platform/Net/CurlHandles.h"

#include <algorithm>
#include <cctype>

namespace Kavelo {

namespace {
std::optional<std::string> Part(CURLU* url, CURLUPart part)
{
    char* raw = nullptr;
    if (curl_url_get(url, part, &raw, 0) != CURLUE_OK)
        return std::nullopt;
    // libcurl allocated the string, so it gets an owner before anything below can throw.
    Curl::Text text(raw);
    std::string value(text.get());
    std::ranges::transform(value, value.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return value;
}
} // namespace

std::optional<HttpAddress> HttpAddress::Parse(std::string_view url)
{
    Curl::EnsureGlobalInit();
    Curl::Url parsed(curl_url());
    if (!parsed)
        return std::nullopt;
    // Accept any scheme here, so that the caller can say which one it refuses.
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), CURLU_NON_SUPPORT_SCHEME) !=
        CURLUE_OK)
        return std::nullopt;
    auto scheme = Part(parsed.get(), CURLUPART_SCHEME);
    if (!scheme)
        return std::nullopt;
    auto host = Part(parsed.get(), CURLUPART_HOST);
    return HttpAddress {std::move(*scheme), host.value_or(std::string())};
}

bool HttpAddress::IsInvalidHost() const
{
    std::string_view host = Host;
    // A final dot only marks a fully qualified name: "demo.invalid." matches, "notinvalid" does
    // not.
    if (host.ends_with('.'))
        host.remove_suffix(1);
    return host == "invalid" || host.ends_with(".invalid");
}

} // namespace Kavelo
