#pragma once

#include "Runtime/Http.h"
#include "Runtime/JsonFull.h"

#include <vector>

namespace Kavelo::Driving {

/// HTTP that stays inside the driver: a posted warning report is accepted and kept, an avatar request
/// is answered 204 (no picture), anything else 404. Every answer arrives in the next frame, as a real
/// call's would arrive in a later one.
class DriverHttp final : public IHttp {
public:
    Task<HttpResponse> Send(HttpRequest request) override;

    /// The reports posted since the last call, each as the object that was sent.
    std::vector<Json> TakeWarnings();
    /// Every request so far.
    int RequestCount() const { return _requests; }

private:
    HttpResponse Answer(const HttpRequest& request);

    std::vector<Json> _warnings;
    int _requests = 0;
};

} // namespace Kavelo::Driving
