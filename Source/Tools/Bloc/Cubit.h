#pragma once

#include "Runtime/Errors.h"
#include "Runtime/Event.h"
#include "Runtime/Subject.h"
#include "Tools/Bloc/BlocObject.h"
#include "Tools/Bloc/ICubit.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"
#include "Tools/Diagnostics/Remote.h"
#include "Tools/Functional/Option.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Kavelo {

template <typename S = void>
class Cubit;

/// The process-wide hook of every cubit's transitions, for diagnostics that watch all holders without
/// knowing them. Handlers receive the previous state and the new state.
template <>
class Cubit<void> {
public:
    using StateChanged = Delegate<void(const BlocObjectPtr&, const Option<BlocObjectPtr>&)>;
    static inline Event<const BlocObjectPtr&, const Option<BlocObjectPtr>&> OnStateChanged;

protected:
    Cubit() = default;
    ~Cubit() = default;
};

/// A state holder that its owner sets with Emit. A new subscriber hears the current state at once, then
/// every later one. Emitting null or the current state object changes nothing; states are compared by
/// identity, so a new object with the same contents is a new state. Subscribers' and hook handlers'
/// errors are written as remote warnings and never reach the owner.
///
/// S is the base class of the holder's states; the states themselves are nested in the holder:
///
///     struct EmotesState : BlocObject { };
///     class EmotesBloc : public Cubit<EmotesState> {
///     public:
///         struct Idle final : EmotesState { };
///     };
template <typename S>
class Cubit : public Cubit<void>, public ICubit<S> {
    static_assert(std::is_base_of_v<BlocObject, S>, "states derive from BlocObject");

public:
    using State = S;
    using StatePtr = std::shared_ptr<const S>;

    explicit Cubit(StatePtr initialState) : _state(RefuseNull(std::move(initialState))), _subject(_state) { }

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
    void Emit(StatePtr newState)
    {
        if (!newState || newState == _state)
            return;
        auto previous = std::exchange(_state, newState);
        try {
            _subject.OnNext(newState);
            OnStateChanged.Raise(previous, Option<BlocObjectPtr>(BlocObjectPtr(newState)));
        } catch (...) {
            Remote::Log(*this, "OnNext error", ExceptionExtensions::Log(std::current_exception()));
        }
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
