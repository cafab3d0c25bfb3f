#pragma once

#include "Runtime/Json.h"

#include <string_view>

namespace Kavelo {

class ITopicMessageBus;

/// The analytics message itself: "CLIENT.ANALYTICS" "LOG_EVENT" with the event's "name" and "params",
/// sent one-way; the host forwards it to its analytics. The multiplayer edition's IAnalytics sends
/// every event through it.
class AnalyticsRepository {
public:
    explicit AnalyticsRepository(ITopicMessageBus& tmb) : _tmb(tmb) { }

    /// "params" is the parameters as given: an object of text keys and values, or null for none.
    void LogEvent(std::string_view eventName, Data parameters);

private:
    ITopicMessageBus& _tmb;
};

} // namespace Kavelo
