#pragma once

#include "Runtime/Errors.h"
#include "Runtime/Event.h"
#include "Runtime/Subject.h"
#include "Tools/Bloc/BlocObject.h"
#include "Tools/Bloc/ICubit.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/Remote.h"
#include "Tools/Functional/Option.h"

#include <fmt/format.h>
#include <memory>
#include <type_traits>
#include <utility>

namespace Kavelo {

template <typename S = void, typename E = void>
class Bloc;

/// The process-wide hook of every bloc's transitions, for diagnostics that watch all holders without
/// knowing them. Handlers receive the event, the previous state and the new state that the event made.
template <>
class Bloc<void, void> {
public:
    using Transition =
        Delegate<void(const BlocObjectPtr&, const BlocObjectPtr&, const Option<BlocObjectPtr>&)>;
    static inline Event<const BlocObjectPtr&, const BlocObjectPtr&, const Option<BlocObjectPtr>&> OnEvent;

protected:
    Bloc() = default;
    ~Bloc() = default;
};

/// A state holder that maps each pushed event to its next state, or to none. A new subscriber hears
/// the current state at once, then every later one. A null state or the current state object changes
/// nothing; states are compared by identity. Errors of the mapping, of subscribers and of hook handlers
/// are written as remote warnings and never reach the pusher.
///
/// S and E are the base classes of the holder's states and events; the states and events themselves are
/// nested in the holder:
///
///     struct MatchBlocState : BlocObject { };
///     struct MatchBlocEvent : BlocObject { };
///     class MatchBloc : public Bloc<MatchBlocState, MatchBlocEvent> {
///     public:
///         struct NoMatch final : State { };
///         struct UpdateMatch final : Event { ... };
///     };
template <typename S, typename E>
class Bloc : public Bloc<void, void>, public IBloc<S, E> {
    static_assert(std::is_base_of_v<BlocObject, S>, "states derive from BlocObject");
    static_assert(std::is_base_of_v<BlocObject, E>, "events derive from BlocObject");

public:
    using State = S;
    using Event = E;
    using StatePtr = std::shared_ptr<const S>;
    using EventPtr = std::shared_ptr<const E>;

    explicit Bloc(StatePtr initialState) : _state(RefuseNull(std::move(initialState))), _subject(_state) { }

    /// Moves to the state that the event maps to. A subscriber that pushes another event while it is told
    /// of this state makes that inner transition run to its end, hook included, before this one's hook
    /// fires; the hook then still reports the state that this event made.
    void PushEvent(EventPtr event) override
    {
        StatePtr next;
        try {
            if (!event)
                throw ArgumentNullException("event", NullEventText());
            next = MapEventToState(event);
        } catch (...) {
            Remote::Log(*this, "PushEvent", ExceptionExtensions::Log(std::current_exception()));
            return;
        }
        if (!next || next == _state)
            return;
        auto previous = std::exchange(_state, next);
        try {
            _subject.OnNext(next);
            OnEvent.Raise(event, previous, Option<BlocObjectPtr>(BlocObjectPtr(next)));
        } catch (...) {
            Remote::Log(*this, "OnNext error", ExceptionExtensions::Log(std::current_exception()));
        }
    }

    Observable<StatePtr> OnStateChanges() const override { return _subject.AsObservable(); }
    StatePtr CurrentState() const override { return _state; }

    /// The states that are a T, passed on as a T; the current one at once when it is one.
    template <typename T>
    Observable<std::shared_ptr<const T>> When() const
    {
        return OnStateChanges().template OfType<T>();
    }

    /// Ends every subscription; a later transition still sets the state, and its publication is
    /// reported as an error.
    virtual void Dispose() { _subject.Dispose(); }

protected:
    /// The next state for the event, or null for none. It must not change the state itself.
    virtual StatePtr MapEventToState(const EventPtr& event) = 0;

    /// The text of the argument error that a null event fails with; each holder may word its own.
    virtual std::string NullEventText() const { return std::string(ArgumentNullException::StandardMessage); }

    /// The answer to an event that does not fit the current state: reported, and no transition.
    StatePtr InvalidTransition(const EventPtr& event)
    {
        Remote::Log(*this, "Invalid Bloc Transition", LogSeverity::Warning,
            fmt::format("Current State:{} Event:{}", _state->ToString(), event ? event->ToString() : "null"));
        return nullptr;
    }

private:
    static StatePtr RefuseNull(StatePtr state)
    {
        if (!state)
            throw ArgumentNullException("initialState");
        return state;
    }

    StatePtr _state;
    ReplaySubject<StatePtr> _subject;
};

} // namespace Kavelo
