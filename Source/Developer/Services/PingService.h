#pragma once

#include "Messaging/ITopicMessageBus.h"
#include "Runtime/Subscription.h"

namespace Kavelo {

/// Answers the host's "CLIENT.PING" "PING" with "PONG", so that the host can tell the developer
/// front end is alive.
class PingService {
public:
    static constexpr std::string_view Topic = "CLIENT.PING";

    explicit PingService(ITopicMessageBus& tmb);
    ~PingService();
    PingService(const PingService&) = delete;
    PingService& operator=(const PingService&) = delete;

    void Dispose() { _pings.Dispose(); }

private:
    ITopicMessageBus& _tmb;
    Subscription _pings;
};

} // namespace Kavelo
