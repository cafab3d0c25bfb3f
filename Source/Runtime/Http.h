#pragma once

#include "Runtime/Clock.h"
#include "Runtime/Task.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Kavelo {

enum class HttpMethod { Get, Post };

/// One HTTP call as the game asks for it.
struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    /// The whole call, from look-up to the last byte, in real time.
    Seconds Timeout {10};
    /// A longer response body fails the call, so that no download can exhaust memory.
    size_t MaxBodyBytes = 8 * 1024 * 1024;

    static HttpRequest Get(std::string url);
    /// A POST of a JSON text with its content type.
    static HttpRequest PostJson(std::string url, std::string json);
};

/// What came back: an HTTP status with its body, or, when no status arrived at all, an error text.
/// A 404 is a response like any other; only a failed look-up, connection, time-out, refused address
/// or oversized body sets Error.
struct HttpResponse {
    int Status = 0; ///< 0 when no response arrived
    std::string Reason; ///< the status line's phrase, when the server sent one
    std::map<std::string, std::string, std::less<>>
        Headers; ///< names in lower case; a repeated header keeps its last value
    std::string Body; ///< the bytes of the body
    std::string Error; ///< why no response arrived; empty when one did

    bool IsNetworkError() const { return !Error.empty(); }
    bool IsSuccess() const { return Error.empty() && Status >= 200 && Status < 300; }
    /// The text that a failed call is reported with: the network error, or the status and its phrase.
    std::string ErrorText() const;
    std::string Header(std::string_view lowerCaseName) const;

    static HttpResponse Failure(std::string error);
    static HttpResponse WithStatus(int status, std::string body = {});
};

/// The HTTP port. The result is delivered on the main thread, in the messages phase of a frame; no
/// frame waits for the network. Dropping the task cancels the call.
class IHttp {
public:
    virtual ~IHttp() = default;
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

} // namespace Kavelo
