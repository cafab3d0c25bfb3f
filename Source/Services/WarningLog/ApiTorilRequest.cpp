/*
 * Builds the POST requests for the API. GetPostRequest joins the base address and the path, checks
 * the result, and only then turns the body into JSON and sets the class's timeout. An exception on
 * the way ends as an empty optional, so callers test the result instead of catching.
 */
#include "Services/WarningLog/ApiTorilRequest.h"

#include "Runtime/Console.h"
#include "Runtime/Errors.h"
#include "Runtime/JsonText.h"
#include "Tools/Constants/ServerUrls.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"

namespace Kavelo {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix)
{
    // substr shortens the count to what the text has, so a text shorter than the prefix compares
    // unequal instead of throwing.
    return text.substr(0, prefix.size()) == prefix;
}

/// https anywhere, plain http only to this machine itself.
bool IsSafeAddress(std::string_view url)
{
    if (StartsWith(url, "https://"))
        return true;
    constexpr std::string_view plain = "http://";
    if (!StartsWith(url, plain))
        return false;
    const auto rest = url.substr(plain.size());
    const auto hostEnd = rest.find_first_of(":/?#");
    const auto host = rest.substr(0, hostEnd);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

} // namespace

std::string ApiTorilRequest::GetUrlForPath(std::string_view path)
{
    return ServerUrls::ApiTorilUrl + std::string(path);
}

std::optional<HttpRequest> ApiTorilRequest::GetPostRequest(std::string_view path, const Data& body)
{
    try {
        auto url = GetUrlForPath(path);
        // Thrown inside the try, so that a refused address takes the same way out as a body that
        // cannot be written as JSON.
        if (!IsSafeAddress(url))
            throw ArgumentException("The API address is not a secure web address", "url");
        auto request = HttpRequest::PostJson(std::move(url), ToJsonText(body));
        request.Timeout = Timeout;
        return request;
    } catch (const std::exception& error) {
        Console::Error(ExceptionExtensions::Log(error));
        return std::nullopt;
    }
}

} // namespace Kavelo
