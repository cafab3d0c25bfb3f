#include "Platform/Net/CurlHttp.h"

#include "Platform/Net/CurlHandles.h"
#include "Platform/Net/CurlTransfer.h"
#include "Platform/Net/HttpAddress.h"
#include "Runtime/Errors.h"

#include <fmt/format.h>
#include <map>
#include <utility>
#include <vector>

namespace Kavelo {

/// The multi handle and the transfers in it. Shared with every waiting call, so that a call
/// dropped after the client has gone can still take its transfer out.
struct CurlHttp::Transfers {
    Curl::Multi Multi;
    std::map<CURL*, std::shared_ptr<CurlTransfer>> Running;

    void Add(const std::shared_ptr<CurlTransfer>& transfer)
    {
        // libcurl and its TLS library start with the first transfer (Run): a game that never reaches
        // a server, such as the solo edition with its built-in addresses, never pays for them.
        if (!Multi) {
            Multi.reset(curl_multi_init());
            if (!Multi)
                throw InvalidOperationException("libcurl could not make a multi handle");
        }
        if (auto code = curl_multi_add_handle(Multi.get(), transfer->Handle()); code != CURLM_OK)
            throw InvalidOperationException(
                fmt::format("libcurl could not start a transfer: {}", curl_multi_strerror(code)));
        transfer->InFlight = true;
        Running.emplace(transfer->Handle(), transfer);
    }

    void Remove(CurlTransfer& transfer)
    {
        if (!transfer.InFlight)
            return;
        transfer.InFlight = false;
        curl_multi_remove_handle(Multi.get(), transfer.Handle());
        Running.erase(transfer.Handle());
    }

    /// Moves every transfer on and resumes the calls that are over.
    void Advance()
    {
        if (Running.empty())
            return;
        int stillRunning = 0;
        curl_multi_perform(Multi.get(), &stillRunning);

        // Take every finished transfer out first: resuming a call may drop or start others.
        std::vector<std::shared_ptr<CurlTransfer>> finished;
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi.get(), &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            auto it = Running.find(message->easy_handle);
            if (it == Running.end())
                continue;
            auto transfer = it->second;
            transfer->Finish(message->data.result);
            Remove(*transfer);
            finished.push_back(std::move(transfer));
        }
        for (auto& transfer : finished) {
            if (auto waiting = std::exchange(transfer->Waiting, nullptr))
                waiting.resume();
        }
    }
};

namespace {
/// The wait of one call. Destroying it, as dropping the task does, takes the transfer out of the
/// multi handle, which closes its connection.
struct TransferAwaiter {
    std::shared_ptr<CurlHttp::Transfers> Transfers;
    std::shared_ptr<CurlTransfer> Transfer;

    TransferAwaiter(std::shared_ptr<CurlHttp::Transfers> transfers, HttpRequest request)
        : Transfers(std::move(transfers)), Transfer(std::make_shared<CurlTransfer>(std::move(request)))
    {
    }
    TransferAwaiter(TransferAwaiter&&) = default;
    ~TransferAwaiter()
    {
        if (!Transfer)
            return;
        Transfer->Waiting = nullptr;
        Transfers->Remove(*Transfer);
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        Transfers->Add(Transfer);
        Transfer->Waiting = handle;
    }
    HttpResponse await_resume() { return Transfer->TakeResponse(); }
};

std::string RefusalOf(std::string_view url)
{
    auto address = HttpAddress::Parse(url);
    if (!address)
        return fmt::format("Not a valid address: {}", url);
    if (!address->IsHttp())
        return fmt::format("Only http and https addresses are allowed: {}", url);
    if (address->IsInvalidHost())
        return fmt::format("Could not resolve host: {}", address->Host);
    return {};
}
} // namespace

CurlHttp::CurlHttp(MainLoop& loop) : _transfers(std::make_shared<Transfers>())
{
    _frames = loop.OnFrame(FramePhase::Messages, [transfers = _transfers.get()] { transfers->Advance(); });
}

CurlHttp::~CurlHttp() = default;

size_t CurlHttp::Pending() const
{
    return _transfers->Running.size();
}

Task<HttpResponse> CurlHttp::Send(HttpRequest request)
{
    return Run(_transfers, std::move(request));
}

Task<HttpResponse> CurlHttp::Run(std::shared_ptr<Transfers> transfers, HttpRequest request)
{
    if (auto refusal = RefusalOf(request.Url); !refusal.empty())
        co_return HttpResponse::Failure(std::move(refusal));
    Curl::EnsureGlobalInit();
    co_return co_await TransferAwaiter(std::move(transfers), std::move(request));
}

} // namespace Kavelo
