#pragma once

#include "Platform/Net/CurlHandles.h"
#include "Runtime/Http.h"

#include <coroutine>

namespace Kavelo {

/// One request on a libcurl easy handle: its options, the bytes and headers that arrive, and the
/// coroutine that waits for it.
class CurlTransfer {
public:
    explicit CurlTransfer(HttpRequest request);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return _easy.get(); }
    /// Completes the response from libcurl's result once the transfer is over.
    void Finish(CURLcode result);
    HttpResponse TakeResponse() { return std::move(_response); }

    /// The wait to resume when the transfer is over; empty once it has been resumed or dropped.
    std::coroutine_handle<> Waiting;
    /// Whether the easy handle is in the multi handle.
    bool InFlight = false;

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    void SetUp();

    HttpRequest _request;
    HttpResponse _response;
    bool _tooLarge = false;
    char _errorBuffer[CURL_ERROR_SIZE] {};
    Curl::List _headers;
    Curl::Easy _easy;
};

} // namespace Kavelo
