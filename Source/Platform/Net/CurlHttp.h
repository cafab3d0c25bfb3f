#pragma once

#include "Runtime/Http.h"
#include "Runtime/MainLoop.h"

#include <memory>

namespace Kavelo {

/// The HTTP port on libcurl's multi interface. Transfers advance in the messages phase of every
/// frame, without ever waiting there: names are looked up on libcurl's resolver threads, sockets
/// are read only when they have data. A finished call resumes its task in that same phase.
///
/// Only http and https are spoken, also after a redirect; certificates are verified. Addresses
/// under ".invalid" fail at once without a look-up.
///
/// A call that is still running when the client goes away never completes; dropping its task
/// still releases it.
class CurlHttp final : public IHttp {
public:
    explicit CurlHttp(MainLoop& loop);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    Task<HttpResponse> Send(HttpRequest request) override;

    /// The calls under way.
    size_t Pending() const;

    struct Transfers;

private:
    static Task<HttpResponse> Run(std::shared_ptr<Transfers> transfers, HttpRequest request);

    std::shared_ptr<Transfers> _transfers;
    Subscription _frames;
};

} // namespace Kavelo
