#include "Messaging/Network/NetworkActivity.h"

#include "Runtime/Random.h"

#include <algorithm>

namespace Kavelo {

NetworkActivity::NetworkActivity() : Bloc(std::make_shared<Inactive>())
{
}

std::string NetworkActivity::NewKey()
{
    return NewUuid();
}

NetworkActivity::StatePtr NetworkActivity::MapEventToState(const EventPtr& event)
{
    if (dynamic_cast<const Register*>(event.get())) {
        if (std::find(_activeKeys.begin(), _activeKeys.end(), event->Key) == _activeKeys.end())
            _activeKeys.push_back(event->Key);
    } else if (dynamic_cast<const Deregister*>(event.get())) {
        std::erase(_activeKeys, event->Key);
    } else {
        throw ArgumentException("Invalid NetworkActivity Event/State",
            "Event:" + event->ToString() + " State" + CurrentState()->ToString());
    }
    if (_activeKeys.empty())
        return std::make_shared<Inactive>();
    return std::make_shared<Active>();
}

} // namespace Kavelo
