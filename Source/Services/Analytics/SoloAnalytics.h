#pragma once

#include "Services/Analytics/Analytics.h"

namespace Kavelo {

/// The solo edition has no host to hand analytics to: every event is dropped.
class SoloAnalytics final : public Analytics {
public:
    void TrackEvent(std::string_view) override { }
    void TrackEvent(std::string_view, std::string_view, std::string_view) override { }
    void TrackEvent(std::string_view, const Data&) override { }
};

} // namespace Kavelo
