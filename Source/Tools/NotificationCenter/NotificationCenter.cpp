/*
 * Keeps one listener list per notification type, made by the first add and kept, perhaps empty,
 * after removals. A successful add or remove raises that list's version, which a running post
 * compares to notice a change. Refused calls are logged and leave the version alone.
 */
#include "Tools/NotificationCenter/NotificationCenter.h"

#include "Runtime/Errors.h"
#include "Tools/Diagnostics/Remote.h"

#include <algorithm>

namespace Kavelo {

namespace {
constexpr std::string_view Origin = "NotificationCenter";
}

NotificationCenter& NotificationCenter::Instance()
{
    static NotificationCenter instance;
    return instance;
}

void NotificationCenter::AddListener(OnNotificationDelegate listener, NotificationType type)
{
    auto& listeners = _listeners[type];
    if (std::find(listeners.List.begin(), listeners.List.end(), listener) != listeners.List.end()) {
        Remote::Log(Origin, "Listener over added", "");
        return;
    }
    listeners.List.push_back(listener);
    ++listeners.Version;
}

void NotificationCenter::RemoveListener(OnNotificationDelegate listener, NotificationType type)
{
    auto found = _listeners.find(type);
    if (found == _listeners.end()) {
        Remote::Log(Origin, "Listener removed from non-created type", "");
        return;
    }
    auto& listeners = found->second;
    auto it = std::find(listeners.List.begin(), listeners.List.end(), listener);
    if (it == listeners.List.end()) {
        Remote::Log(Origin, "Listener over removed", "");
        return;
    }
    listeners.List.erase(it);
    ++listeners.Version;
}

void NotificationCenter::PostNotification(const Notification& note)
{
    auto found = _listeners.find(note.Type);
    if (found == _listeners.end())
        return;
    // The reference stays valid when a listener registers for a new type, since map inserts move
    // no entries.
    auto& listeners = found->second;
    const auto version = listeners.Version;
    for (size_t i = 0; i < listeners.List.size(); ++i) {
        // Copied because the call may grow or shrink the vector that holds the element.
        auto listener = listeners.List[i];
        listener(note);
        // Tested after the last listener too: one that removes itself takes version 3 to 4, and
        // the post throws with nobody left to call.
        if (listeners.Version != version)
            throw InvalidOperationException(
                "Collection was modified; enumeration operation may not execute.");
    }
}

size_t NotificationCenter::ListenerCount(NotificationType type) const
{
    auto found = _listeners.find(type);
    return found == _listeners.end() ? 0 : found->second.List.size();
}

} // namespace Kavelo
