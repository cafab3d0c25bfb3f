#pragma once

#include "Runtime/Observable.h"

#include <algorithm>
#include <vector>

namespace Kavelo {

namespace Detail {

/// The shared state of a subject, safe against change during a delivery: a subscriber added
/// during a delivery first hears the next value, one removed hears nothing more, and the subject
/// itself may be destroyed by one of its subscribers.
template <typename T>
struct StreamState : std::enable_shared_from_this<StreamState<T>> {
    struct Entry {
        Observer<T> Target;
        bool Attached = true;
    };
    std::vector<std::shared_ptr<Entry>> Entries;
    int Delivering = 0;
    bool Ended = false; ///< completed or failed: subscribers hear only that
    bool Disposed = false; ///< no more values may be sent
    std::exception_ptr Error;
    std::optional<T> Latest; ///< replayed to each new subscriber when set
    bool Replays = false;

    Subscription Add(Observer<T> observer)
    {
        auto entry = std::make_shared<Entry>(Entry {std::move(observer)});
        Entries.push_back(entry);
        return Subscription([weakState = this->weak_from_this(), weakEntry = std::weak_ptr<Entry>(entry)] {
            auto entryLocked = weakEntry.lock();
            if (!entryLocked)
                return;
            entryLocked->Attached = false;
            if (auto state = weakState.lock(); state && state->Delivering == 0)
                std::erase(state->Entries, entryLocked);
        });
    }

    Subscription Subscribe(Observer<T> observer)
    {
        if (Disposed)
            throw ObjectDisposedException("Subject");
        if (Ended) {
            if (Error)
                observer.Error(Error);
            else
                observer.Completed();
            return {};
        }
        if (!Replays || !Latest)
            return Add(std::move(observer));
        auto latest = *Latest;
        auto subscription = Add(observer);
        observer.Next(latest);
        return subscription;
    }

    /// Calls each subscriber that was attached when the delivery began and still is.
    template <typename Call>
    void Deliver(Call call)
    {
        auto self = this->shared_from_this();
        struct Guard {
            StreamState& State;
            ~Guard()
            {
                if (--State.Delivering == 0)
                    std::erase_if(State.Entries, [](const auto& e) { return !e->Attached; });
            }
        };
        ++Delivering;
        Guard guard {*self};
        const size_t count = Entries.size();
        for (size_t i = 0; i < count; ++i) {
            auto entry = Entries[i];
            if (entry->Attached)
                call(entry->Target);
        }
    }

    void Next(const T& value)
    {
        if (Disposed)
            throw ObjectDisposedException("Subject");
        if (Ended)
            return;
        if (Replays)
            Latest = value;
        Deliver([&value](const Observer<T>& o) { o.Next(value); });
    }

    void End(std::exception_ptr error)
    {
        if (Ended || Disposed)
            return;
        Ended = true;
        Error = error;
        if (error)
            Deliver([&error](const Observer<T>& o) { o.Error(error); });
        else
            Deliver([](const Observer<T>& o) { o.Completed(); });
        DetachAll();
    }

    void DetachAll()
    {
        for (auto& entry : Entries)
            entry->Attached = false;
        if (Delivering == 0)
            Entries.clear();
    }

    static Observable<T> Stream(const std::shared_ptr<StreamState>& state)
    {
        return Observable<T>([weak = std::weak_ptr<StreamState>(state)](Observer<T> observer) {
            if (auto locked = weak.lock())
                return locked->Subscribe(std::move(observer));
            observer.Completed();
            return Subscription();
        });
    }
};

} // namespace Detail

/// A stream that its owner feeds. Subscribers hear the values that come after they subscribed, in
/// the order in which they subscribed. An error of a subscriber reaches the caller of OnNext; the
/// subscribers after it do not hear that value, and every subscription stays.
template <typename T>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() { _state->DetachAll(); }

    void OnNext(const T& value) { _state->Next(value); }
    void OnError(std::exception_ptr error)
    {
        _state->End(error ? error : std::make_exception_ptr(Exception("error")));
    }
    void OnCompleted() { _state->End(nullptr); }

    /// Ends every subscription without telling the subscribers; a later OnNext fails.
    void Dispose()
    {
        _state->Disposed = true;
        _state->DetachAll();
    }

    bool HasObservers() const
    {
        return std::any_of(
            _state->Entries.begin(), _state->Entries.end(), [](const auto& e) { return e->Attached; });
    }

    Observable<T> AsObservable() const { return Detail::StreamState<T>::Stream(_state); }
    Subscription Subscribe(std::function<void(const T&)> onNext) const
    {
        return AsObservable().Subscribe(std::move(onNext));
    }

protected:
    std::shared_ptr<Detail::StreamState<T>> _state = std::make_shared<Detail::StreamState<T>>();
};

/// A subject that keeps its latest value and gives it to every new subscriber at once, before the
/// subscription call returns.
template <typename T>
class ReplaySubject : public Subject<T> {
public:
    ReplaySubject() { this->_state->Replays = true; }
    explicit ReplaySubject(T initial)
    {
        this->_state->Replays = true;
        this->_state->Latest = std::move(initial);
    }

    const std::optional<T>& Latest() const { return this->_state->Latest; }
};

/// A value that tells its subscribers of every change: a new subscriber hears the current value at
/// once, and a write equal to the current value tells nobody. Disposing it completes every subscriber.
template <typename T>
class ReactiveProperty {
public:
    explicit ReactiveProperty(T initial = T())
    {
        _state->Replays = true;
        _state->Latest = std::move(initial);
    }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ~ReactiveProperty() { _state->DetachAll(); }

    const T& Value() const { return *_state->Latest; }

    /// Stores the value, then tells every subscriber in subscription order when it differs from the
    /// stored one. A subscriber's error reaches the writer; the value stays stored.
    void SetValue(T value)
    {
        if (value == *_state->Latest)
            return;
        _state->Latest = std::move(value);
        if (_state->Ended)
            return;
        auto current = *_state->Latest;
        _state->Deliver([&current](const Observer<T>& o) { o.Next(current); });
    }

    Observable<T> AsObservable() const { return Detail::StreamState<T>::Stream(_state); }

    void Dispose() { _state->End(nullptr); }
    bool IsDisposed() const { return _state->Ended; }

private:
    std::shared_ptr<Detail::StreamState<T>> _state = std::make_shared<Detail::StreamState<T>>();
};

} // namespace Kavelo
