#pragma once

#include "Services/Analytics/Analytics.h"
#include "Services/Analytics/AnalyticsRepository.h"

#include <string>
#include <vector>

namespace Kavelo {

class ITopicMessageBus;

/// Hands every event to the host, which forwards it to its analytics: one message "CLIENT.ANALYTICS"
/// "LOG_EVENT" with the event's "name" and "params", sent one-way.
class MultiplayerAnalytics final : public Analytics {
public:
    explicit MultiplayerAnalytics(ITopicMessageBus& tmb) : _repository(tmb) { }

    /// "params" is JSON null.
    void TrackEvent(std::string_view key) override;
    void TrackEvent(std::string_view key, std::string_view param, std::string_view value) override;
    void TrackEvent(std::string_view key, const Data& parameters) override;
    /// Texts taken as name and value pairs. An odd number of texts is written to the console and
    /// nothing is sent.
    void TrackEvent(std::string_view key, const std::vector<std::string>& args);
    using Analytics::TrackMatchEvent;

private:
    void Send(std::string_view key, Data parameters);

    AnalyticsRepository _repository;
};

} // namespace Kavelo
