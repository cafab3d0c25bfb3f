#pragma once

#include "Runtime/Delegate.h"
#include "Tools/NotificationCenter/NotificationType.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace Kavelo {

/// One game notification: its kind and, for every rule event, a copy of the game state.
struct Notification {
    NotificationType Type = NotificationType::None;
    std::any UserInfo;

    explicit Notification(NotificationType type) : Type(type) { }
    Notification(NotificationType type, std::any userInfo) : Type(type), UserInfo(std::move(userInfo)) { }

    /// The payload as a T, or null when there is none or it is something else.
    template <typename T>
    const T* UserInfoAs() const
    {
        return std::any_cast<T>(&UserInfo);
    }
};

using OnNotificationDelegate = Delegate<void(const Notification&)>;

/// The synchronous hub through which the rules and the game flow announce game events. Listeners of a
/// kind run one after another in the order in which they were added, while the poster waits; so the
/// animations are queued before the controller records the event, because they listen first.
class NotificationCenter {
public:
    static NotificationCenter& Instance();

    void AddListener(OnNotificationDelegate listener, NotificationType type);
    void RemoveListener(OnNotificationDelegate listener, NotificationType type);

    /// Calls every listener of the kind with this very note. A listener's error stops the post and
    /// reaches the poster; so does a change to the kind's listeners from inside one of them.
    void PostNotification(const Notification& note);
    void PostNotification(NotificationType type) { PostNotification(Notification(type)); }
    void PostNotification(NotificationType type, std::any userInfo)
    {
        PostNotification(Notification(type, std::move(userInfo)));
    }

    size_t ListenerCount(NotificationType type) const;

private:
    struct Listeners {
        std::vector<OnNotificationDelegate> List;
        uint64_t Version = 0;
    };
    std::map<NotificationType, Listeners> _listeners;
};

} // namespace Kavelo
