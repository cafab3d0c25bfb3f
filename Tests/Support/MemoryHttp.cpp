/*
 * Answers requests from scripts kept by address. Send records the request and makes a shared Call;
 * its answer is posted to the main loop, or waits for Release when the address is held. The
 * coroutine in Await then marks the Call as answered, or as cancelled when it is dropped, and the
 * counters read those marks. Calls stay in the list, so Cancelled counts over the whole life of
 * the object.
 */
#include "Support/MemoryHttp.h"

#include <algorithm>

namespace Kavelo::Testing {

struct MemoryHttp::Call {
    std::string Url;
    CompletionSource<HttpResponse> Source;
    bool Held = false;
    bool Answered = false;
    bool Cancelled = false;
};

namespace {
/// Marks the call as cancelled when its coroutine ends at the wait, as dropping the task does.
struct CancelledOnDrop {
    std::shared_ptr<MemoryHttp::Call> Call;
    ~CancelledOnDrop()
    {
        if (!Call->Answered)
            Call->Cancelled = true;
    }
};

Task<HttpResponse> Await(std::shared_ptr<MemoryHttp::Call> call)
{
    // The guard lives in the coroutine's frame, so destroying the suspended task runs its
    // destructor. Answered is set before the normal return, which keeps an answered call from
    // counting as cancelled.
    CancelledOnDrop guard {call};
    auto response = co_await call->Source.GetTask();
    call->Answered = true;
    co_return response;
}
} // namespace

Task<HttpResponse> MemoryHttp::Send(HttpRequest request)
{
    Requests.push_back(request);
    auto call = std::make_shared<Call>();
    call->Url = request.Url;
    _calls.push_back(call);
    if (_held.contains(request.Url)) {
        call->Held = true;
    } else {
        auto it = _responses.find(request.Url);
        // The response is copied now, so a later Respond does not change a request already sent.
        auto response = it == _responses.end() ? DefaultResponse : it->second;
        MainLoop::Current().Post(
            [source = call->Source, response]() mutable { source.TrySetResult(response); });
    }
    return Await(call);
}

void MemoryHttp::Respond(std::string url, HttpResponse response)
{
    // Ends the hold for later requests only; those already held still wait for Release.
    _held.erase(url);
    _responses.insert_or_assign(std::move(url), std::move(response));
}

void MemoryHttp::Hold(std::string url)
{
    _held.insert(std::move(url));
}

int MemoryHttp::Release(std::string_view url, const HttpResponse& response)
{
    // Answer only after the search: a resumed caller may send again.
    std::vector<std::shared_ptr<Call>> released;
    for (auto& call : _calls) {
        if (call->Held && !call->Cancelled && call->Url == url && !call->Source.IsCompleted()) {
            call->Held = false;
            released.push_back(call);
        }
    }
    for (auto& call : released)
        call->Source.TrySetResult(response);
    return int(released.size());
}

int MemoryHttp::Pending() const
{
    return int(
        std::ranges::count_if(_calls, [](const auto& call) { return !call->Answered && !call->Cancelled; }));
}

int MemoryHttp::Cancelled() const
{
    return int(std::ranges::count_if(_calls, [](const auto& call) { return call->Cancelled; }));
}

} // namespace Kavelo::Testing
