/*
 * Wraps an event's name and parameters in one JSON object and sends it over the message bus on the
 * analytics topic.
 */
#include "Services/Analytics/AnalyticsRepository.h"

#include "Messaging/ITopicMessageBus.h"
#include "Messaging/TopicMessage.h"
#include "Runtime/JsonFull.h"
#include "Tools/Constants/Names.h"

#include <memory>
#include <string>

namespace Kavelo {

namespace {
constexpr std::string_view LogEventKey = "LOG_EVENT";
}

void AnalyticsRepository::LogEvent(std::string_view eventName, Data parameters)
{
    // The message takes over this shared payload. Null parameters stay in it as a null "params",
    // so the key is there for every event.
    auto data = std::make_shared<Data>(Data::object());
    (*data)["name"] = std::string(eventName);
    (*data)["params"] = std::move(parameters);
    _tmb.SendMessage(TopicMessage(TMTopic::Analytics, LogEventKey, 0, 0, {}, {}, {}, false, std::move(data)));
}

} // namespace Kavelo
