#pragma once

#include "Runtime/Observable.h"
#include "Runtime/Subject.h"
#include "Tools/Functional/Option.h"

namespace Kavelo {

/// An optional value that others can watch: its current option, the stream of its changes, and
/// whether it holds a value.
template <typename T>
class IReactiveOption {
public:
    virtual ~IReactiveOption() = default;
    virtual Option<T> Value() const = 0;
    /// The current option at once, then every real change.
    virtual Observable<Option<T>> OnChanges() const = 0;
    virtual bool HasValue() const = 0;
};

template <typename T>
class ReadonlyReactiveOption;

/// A settable optional value that tells every subscriber of each real change, in the order in which
/// they subscribed, and gives the current option to each new subscriber at once. Writing an option
/// equal to the current one tells nobody. A subscriber's error reaches the writer; the option stays
/// written. Disposing it completes every subscriber; it can still be read and written afterwards, but
/// tells nobody.
template <typename T>
class ReactiveOption : public IReactiveOption<T> {
public:
    ReactiveOption() = default;
    /// Holds the value; empty when it is null.
    explicit ReactiveOption(Option<T> initial) : _reactiveProp(std::move(initial)) { }
    ReactiveOption(const ReactiveOption&) = delete;
    ReactiveOption& operator=(const ReactiveOption&) = delete;

    Option<T> Value() const override { return _reactiveProp.Value(); }
    void SetValue(Option<T> value) { _reactiveProp.SetValue(std::move(value)); }
    void SetNothing() { SetValue(Nothing::Default); }

    Observable<Option<T>> OnChanges() const override { return _reactiveProp.AsObservable(); }
    bool HasValue() const override { return Value() != Nothing::Default; }

    /// A new view that reads this object and cannot set it.
    ReadonlyReactiveOption<T> ToReadonly() const { return ReadonlyReactiveOption<T>(*this); }

    virtual void Dispose() { _reactiveProp.Dispose(); }

private:
    ReactiveProperty<Option<T>> _reactiveProp;
};

/// A view of a reactive optional value without its setter; it must not outlive the value it watches.
template <typename T>
class ReadonlyReactiveOption : public IReactiveOption<T> {
public:
    explicit ReadonlyReactiveOption(const ReactiveOption<T>& underlying) : _underlying(&underlying) { }

    Option<T> Value() const override { return _underlying->Value(); }
    Observable<Option<T>> OnChanges() const override { return _underlying->OnChanges(); }
    bool HasValue() const override { return _underlying->HasValue(); }

private:
    const ReactiveOption<T>* _underlying;
};

} // namespace Kavelo
