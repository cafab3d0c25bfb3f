/*
 * Builds the usual requests and responses, and turns a finished call into an error text or a
 * header value.
 */
#include "Runtime/Http.h"

#include <fmt/format.h>

namespace Kavelo {

HttpRequest HttpRequest::Get(std::string url)
{
    HttpRequest request;
    request.Url = std::move(url);
    return request;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json)
{
    HttpRequest request;
    request.Method = HttpMethod::Post;
    request.Url = std::move(url);
    request.Headers.emplace_back("Content-Type", "application/json");
    request.Body = std::move(json);
    return request;
}

std::string HttpResponse::ErrorText() const
{
    // A network error wins over the status. Without one, status 404 with the phrase "Not Found"
    // gives "HTTP 404 Not Found", and with no phrase "HTTP 404".
    if (!Error.empty())
        return Error;
    if (Reason.empty())
        return fmt::format("HTTP {}", Status);
    return fmt::format("HTTP {} {}", Status, Reason);
}

std::string HttpResponse::Header(std::string_view lowerCaseName) const
{
    // The match is exact, so the name must already be in lower case. An absent header reads the
    // same as an empty one.
    auto it = Headers.find(lowerCaseName);
    return it == Headers.end() ? std::string() : it->second;
}

HttpResponse HttpResponse::Failure(std::string error)
{
    HttpResponse response;
    response.Error = std::move(error);
    return response;
}

HttpResponse HttpResponse::WithStatus(int status, std::string body)
{
    HttpResponse response;
    response.Status = status;
    response.Body = std::move(body);
    return response;
}

} // namespace Kavelo
