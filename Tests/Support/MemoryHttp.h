#pragma once

#include "Runtime/Http.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Kavelo::Testing {

/// HTTP without a network. Every request is recorded; it is answered with the response scripted for
/// its address, or the default one, in the next frame, as the real port answers in a later frame.
/// An address can be held: its requests stay pending until the test answers them, or forever.
class MemoryHttp final : public IHttp {
public:
    Task<HttpResponse> Send(HttpRequest request) override;

    /// Answers every later request for exactly this address with the response.
    void Respond(std::string url, HttpResponse response);
    /// Keeps every later request for exactly this address pending.
    void Hold(std::string url);
    /// Answers the held requests for the address; returns how many there were.
    int Release(std::string_view url, const HttpResponse& response);

    /// The requests that are still pending, held or waiting for their frame.
    int Pending() const;
    /// The requests whose task was dropped before they were answered.
    int Cancelled() const;

    /// What a request for an address without a script gets.
    HttpResponse DefaultResponse = HttpResponse::WithStatus(404);
    std::vector<HttpRequest> Requests;

    struct Call;

private:
    std::map<std::string, HttpResponse, std::less<>> _responses;
    std::set<std::string, std::less<>> _held;
    std::vector<std::shared_ptr<Call>> _calls;
};

} // namespace Kavelo::Testing
