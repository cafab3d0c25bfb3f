#include "Messaging/Network/ServerTime.h"

namespace Kavelo {

void ServerTime::RegisterServerTime(UtcTime serverTime, Milliseconds accuracy)
{
    if (accuracy >= _accuracy)
        return;
    // The stamp is moved back by its accuracy before the device's time is taken off.
    _offset = (serverTime - accuracy) - _mainLoop.UtcNow();
    _accuracy = accuracy;
}

} // namespace Kavelo
