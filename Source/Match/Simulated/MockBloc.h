#pragma once

#include "Runtime/Subject.h"
#include "Tools/Bloc/ICubit.h"

#include <memory>

namespace Kavelo {

/// A state holder whose state the test sets directly: events change nothing, every state given is
/// published as it comes (also null, also the same one again), and no transition hook fires.
template <typename S, typename E>
class MockBloc : public IBloc<S, E> {
public:
    using StatePtr = std::shared_ptr<const S>;

    explicit MockBloc(StatePtr initialState) : _state(initialState), _subject(std::move(initialState)) { }

    void PushEvent(std::shared_ptr<const E>) override { }
    Observable<StatePtr> OnStateChanges() const override { return _subject.AsObservable(); }
    StatePtr CurrentState() const override { return _state; }

    void EmitState(StatePtr state)
    {
        _state = state;
        _subject.OnNext(state);
    }

private:
    StatePtr _state;
    ReplaySubject<StatePtr> _subject;
};

} // namespace Kavelo
