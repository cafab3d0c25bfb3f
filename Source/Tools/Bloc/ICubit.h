#pragma once

#include "Runtime/Observable.h"

#include <memory>

namespace Kavelo {

/// What every state holder offers its readers: the current state, and the stream of its states that
/// begins with the current one.
template <typename S>
class ICubit {
public:
    virtual ~ICubit() = default;
    virtual Observable<std::shared_ptr<const S>> OnStateChanges() const = 0;
    virtual std::shared_ptr<const S> CurrentState() const = 0;
};

/// A state holder that moves on by the events pushed into it.
template <typename S, typename E>
class IBloc : public ICubit<S> {
public:
    virtual void PushEvent(std::shared_ptr<const E> event) = 0;
};

} // namespace Kavelo
