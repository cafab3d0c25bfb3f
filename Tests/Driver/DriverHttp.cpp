#include "Driver/DriverHttp.h"

#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Runtime/MainLoop.h"

namespace Kavelo::Driving {

namespace {
/// Where the warning log posts its reports, below the API's address.
constexpr std::string_view WarningPath = "/health/warning";
} // namespace

Task<HttpResponse> DriverHttp::Send(HttpRequest request)
{
    ++_requests;
    CompletionSource<HttpResponse> source;
    MainLoop::Current().Post(
        [source, response = Answer(request)]() mutable { source.TrySetResult(std::move(response)); });
    return source.GetTask();
}

HttpResponse DriverHttp::Answer(const HttpRequest& request)
{
    if (request.Method == HttpMethod::Post && request.Url.ends_with(WarningPath)) {
        try {
            _warnings.push_back(ParseJson(request.Body));
        } catch (const std::exception& error) {
            // A report that is no JSON is still a report: keep its text so that the test sees it.
            _warnings.push_back(Json {{"unreadable", request.Body}, {"why", error.what()}});
        }
        return HttpResponse::WithStatus(200, "{}");
    }
    if (request.Method == HttpMethod::Get)
        return HttpResponse::WithStatus(204);
    return HttpResponse::WithStatus(404);
}

std::vector<Json> DriverHttp::TakeWarnings()
{
    std::vector<Json> taken;
    taken.swap(_warnings);
    return taken;
}

} // namespace Kavelo::Driving
