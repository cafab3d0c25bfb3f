#pragma once

#include "Runtime/Delegate.h"
#include "Runtime/Subscription.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Kavelo {

/// A multicast event. Handlers are called in the order in which they were added. Adding, removing
/// or raising from inside a handler is safe: a raise calls the handlers that were attached when it
/// began and are still attached when their turn comes. An error of a handler reaches the raiser.
template <typename... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event()
    {
        for (auto& entry : _entries)
            entry->Attached = false;
    }

    /// Attaches a handler until the returned subscription ends.
    Subscription Subscribe(std::function<void(Args...)> handler)
    {
        auto entry = std::make_shared<Entry>(Entry {std::move(handler), {}, true});
        _entries.push_back(entry);
        return Subscription([weak = std::weak_ptr<Entry>(entry), this, alive = std::weak_ptr<bool>(_alive)] {
            if (alive.expired())
                return;
            if (auto locked = weak.lock())
                Detach(locked.get());
        });
    }

    /// Attaches a handler that is removed by an equal delegate.
    void Add(Delegate<void(Args...)> handler)
    {
        _entries.push_back(std::make_shared<Entry>(Entry {nullptr, handler, true}));
    }

    /// Removes the most recently added handler equal to this one; false when there is none.
    bool Remove(Delegate<void(Args...)> handler)
    {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if ((*it)->Attached && !(*it)->Function && (*it)->Handler == handler) {
                Detach(it->get());
                return true;
            }
        }
        return false;
    }

    void Raise(Args... args)
    {
        auto snapshot = _entries;
        for (const auto& entry : snapshot) {
            if (!entry->Attached)
                continue;
            if (entry->Function)
                entry->Function(args...);
            else
                entry->Handler(args...);
        }
    }

    bool HasHandlers() const
    {
        return std::any_of(_entries.begin(), _entries.end(), [](const auto& e) { return e->Attached; });
    }

private:
    struct Entry {
        std::function<void(Args...)> Function;
        Delegate<void(Args...)> Handler;
        bool Attached;
    };

    void Detach(Entry* entry)
    {
        entry->Attached = false;
        std::erase_if(_entries, [entry](const auto& e) { return e.get() == entry; });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Kavelo
