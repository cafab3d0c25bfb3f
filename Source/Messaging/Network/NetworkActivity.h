#pragma once

#include "Runtime/Task.h"
#include "Tools/Bloc/Bloc.h"

#include <string>
#include <vector>

namespace Kavelo {

struct NetworkActivityState : BlocObject { };
struct NetworkActivityEvent : BlocObject {
    explicit NetworkActivityEvent(std::string key) : Key(std::move(key)) { }
    std::string Key;
};

/// Active while at least one network operation is pending. Every registration and deregistration
/// makes a new state object, so each is published, also while the state stays Active.
class NetworkActivity final : public Bloc<NetworkActivityState, NetworkActivityEvent> {
public:
    struct Active final : State { };
    struct Inactive final : State { };
    struct Register final : Event {
        using Event::Event;
    };
    struct Deregister final : Event {
        using Event::Event;
    };

    NetworkActivity();

    /// Marks the operation as pending while it runs; its result or failure passes through.
    template <typename T>
    Task<T> RegisterOperation(Task<T> operation)
    {
        return Track(std::move(operation), this);
    }

private:
    StatePtr MapEventToState(const EventPtr& event) override;

    template <typename T>
    static Task<T> Track(Task<T> operation, NetworkActivity* self)
    {
        // Each call has a key of its own, so overlapping operations never share one.
        const auto key = NewKey();
        self->PushEvent(std::make_shared<Register>(key));
        // Whatever the outcome, also when the operation is cancelled, it is no longer pending.
        struct Done {
            NetworkActivity* Activity;
            std::weak_ptr<bool> Alive;
            std::string Key;
            ~Done()
            {
                if (!Alive.expired())
                    Activity->PushEvent(std::make_shared<Deregister>(Key));
            }
        } done {self, self->_alive, key};
        co_return co_await operation;
    }
    static std::string NewKey();

    std::vector<std::string> _activeKeys;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Kavelo
