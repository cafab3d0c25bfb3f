/*
 * Carries one HTTP request through a libcurl easy handle and builds the response from its
 * callbacks. The constructor sets the options; libcurl then calls OnHeader and OnBody while the
 * transfer runs, and Finish turns the result code into a status or an error text. libcurl keeps
 * raw pointers to this object, its error buffer, its request body and its header list, so they
 * must stay in place until the handle is cleaned up.
 */
#include "Platform/Net/CurlTransfer.h"

#include "Runtime/Errors.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fmt/format.h>

namespace Kavelo {

namespace {
// A chain of redirects longer than this is a loop or a misconfigured server.
constexpr long MaxRedirects = 5;
// A server that accepts no connection within this time will not accept one later.
constexpr Seconds MaxConnectTime {10};

// libcurl does not read a timeout of 0 as "at once" but as no limit or its own default, so the
// result is at least 1: 0.0004 s truncates to 0 and is raised to 1, while 2.5 s gives 2500.
long Milliseconds(Seconds duration)
{
    return std::max(1L, long(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count()));
}

// The result is a view into the caller's text. The casts keep bytes above 127 from reaching
// isspace as negative values, which is undefined.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}
} // namespace

CurlTransfer::CurlTransfer(HttpRequest request) : _request(std::move(request)), _easy(curl_easy_init())
{
    if (!_easy)
        throw InvalidOperationException("libcurl could not make a transfer");
    SetUp();
}

void CurlTransfer::SetUp()
{
    auto* easy = _easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, _request.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _errorBuffer);
    // Only the web: no file://, no other protocol that a redirect might point to.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(_request.Timeout));
    curl_easy_setopt(
        easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(std::min(_request.Timeout, MaxConnectTime)));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // A server that announces a body above the limit is refused before it sends it.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(_request.MaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);

    if (_request.Method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(_request.Body.size()));
        // libcurl does not copy the body but reads it from _request while sending; the size set
        // above lets it contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _request.Body.data());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }

    curl_slist* headers = nullptr;
    for (const auto& [name, value] : _request.Headers) {
        auto line = fmt::format("{}: {}", name, value);
        auto* appended = curl_slist_append(headers, line.c_str());
        // A failed append leaves the old list intact and not yet owned by _headers, so it has to
        // be freed by hand before throwing.
        if (!appended) {
            curl_slist_free_all(headers);
            throw InvalidOperationException("libcurl could not keep a request header");
        }
        headers = appended;
    }
    // A POST should not wait a round trip for "100 Continue".
    if (_request.Method == HttpMethod::Post)
        headers = curl_slist_append(headers, "Expect:");
    _headers.reset(headers);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
}

size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self)
{
    auto& transfer = *static_cast<CurlTransfer*>(self);
    auto bytes = size * count;
    // Also catches a body whose length was not announced. With a limit of 100 and 90 bytes held, a
    // chunk of 20 is refused whole.
    if (transfer._response.Body.size() + bytes > transfer._request.MaxBodyBytes) {
        transfer._tooLarge = true;
        return 0; // ends the transfer with a write error
    }
    transfer._response.Body.append(data, bytes);
    return bytes;
}

size_t CurlTransfer::OnHeader(char* data, size_t size, size_t count, void* self)
{
    auto& response = static_cast<CurlTransfer*>(self)->_response;
    auto bytes = size * count;
    std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        // Every response of a redirect chain begins anew; only the last one counts.
        response.Headers.clear();
        response.Reason.clear();
        // "HTTP/1.1 404 Not Found" has its spaces at 8 and 12, so the reason is "Not Found";
        // without a second space it stays empty.
        auto afterVersion = line.find(' ');
        auto afterStatus = afterVersion == line.npos ? line.npos : line.find(' ', afterVersion + 1);
        if (afterStatus != line.npos)
            response.Reason = std::string(Trim(line.substr(afterStatus + 1)));
        return bytes;
    }
    auto colon = line.find(':');
    if (colon == line.npos)
        return bytes;
    std::string name(Trim(line.substr(0, colon)));
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // The name is in lower case by now, so look-ups do not depend on the server's spelling. A
    // repeated header keeps its last value.
    response.Headers[name] = std::string(Trim(line.substr(colon + 1)));
    return bytes;
}

void CurlTransfer::Finish(CURLcode result)
{
    // CURLE_OK means that an answer arrived, not that it was a good one: a 404 also ends here,
    // with its body kept.
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.Status = int(status);
        return;
    }
    // Status 0 marks a call without a usable answer, so whatever had arrived is dropped.
    _response.Status = 0;
    _response.Headers.clear();
    _response.Body.clear();
    // Asked first, because OnBody's refusal comes back as a plain write error, whose text would
    // hide the real cause.
    if (_tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        _response.Error = fmt::format("The response is larger than {} bytes", _request.MaxBodyBytes);
    else if (_errorBuffer[0] != '\0')
        _response.Error = std::string(Trim(_errorBuffer));
    else
        _response.Error = curl_easy_strerror(result);
}

} // namespace Kavelo
