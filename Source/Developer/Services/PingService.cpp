/*
 * Listens for pings from construction on and sends one PONG back on the same topic for each PING,
 * until disposal.
 */
#include "Developer/Services/PingService.h"

#include "Messaging/TopicMessage.h"
#include "Runtime/Console.h"
#include "Tools/Diagnostics/InstanceTracker.h"

namespace Kavelo {

PingService::PingService(ITopicMessageBus& tmb) : _tmb(tmb)
{
    InstanceTracker::Register(*this);
    _pings = _tmb.IncomingMessages(std::string(Topic), "PING").Subscribe([this](const TopicMessagePtr& ping) {
        Console::Log("PING");
        // The answer names the ping it answers.
        _tmb.SendMessage(TopicMessage(Topic, "PONG", 0, 0, ping->RequestId()));
    });
}

PingService::~PingService()
{
    // The handler captures this, so the subscription ends before the object goes away.
    Dispose();
    InstanceTracker::Deregister(*this);
}

} // namespace Kavelo
