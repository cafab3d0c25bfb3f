#pragma once

#include "Runtime/Http.h"
#include "Runtime/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace Kavelo {

/// Requests to the platform's API, whose base address the host's settings keep current.
class ApiTorilRequest {
public:
    static constexpr Seconds Timeout {10};

    explicit ApiTorilRequest(IHttp& http) : _http(http) { }

    /// The API's base address followed by the path, which begins with "/".
    static std::string GetUrlForPath(std::string_view path);
    /// A POST of the body as JSON, ready to send; none, with an error on the console, when it cannot be
    /// built. What the module posts names the device and the player, so it only travels encrypted:
    /// an address that is not https is refused, unless it is this machine's own loopback address.
    static std::optional<HttpRequest> GetPostRequest(std::string_view path, const Data& body);

    Task<HttpResponse> Send(HttpRequest request) { return _http.Send(std::move(request)); }

private:
    IHttp& _http;
};

} // namespace Kavelo
