/*
 * Builds streams as chains of subscribe functions: subscribing to the last operator subscribes to
 * the one before it, back to the source, and values then travel forward through the observers by
 * plain calls. Simple per-value operators go through Lift, which forwards errors and completion
 * unchanged. First, the timed operators and CombineLatest keep a state object for each
 * subscription, owned by the callback of the returned subscription; source and timer callbacks
 * hold it weakly, so that no cycle keeps it alive. Nothing here locks, so emitting, subscribing
 * and disposing belong on one thread.
 */
#pragma once

#include "Runtime/Clock.h"
#include "Runtime/Errors.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Subscription.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Kavelo {

/// What a stream calls. An observer without an error handler lets the error reach the emitter.
template <typename T>
struct Observer {
    // Each of the three may be empty. An empty OnNext or OnCompleted is passed over; an empty
    // OnError makes Error rethrow, and the exception climbs back through the chain of calls.
    std::function<void(const T&)> OnNext;
    std::function<void(std::exception_ptr)> OnError;
    std::function<void()> OnCompleted;

    void Next(const T& value) const
    {
        if (OnNext)
            OnNext(value);
    }
    void Error(std::exception_ptr error) const
    {
        if (OnError)
            OnError(error);
        else
            std::rethrow_exception(error);
    }
    void Completed() const
    {
        if (OnCompleted)
            OnCompleted();
    }
};

template <typename T>
class Observable;

// Tells templates whether a type is an Observable. The match is on the exact type: a const or
// reference type answers false.
template <typename T>
struct IsObservable : std::false_type {
};
template <typename T>
struct IsObservable<Observable<T>> : std::true_type {
};

// Has a Type only for a shared_ptr, so OfType on a stream of anything else does not compile.
template <typename T>
struct SharedElement {
};
template <typename T>
struct SharedElement<std::shared_ptr<T>> {
    using Type = T;
};

/// A stream of values: a recipe for subscribing. Every subscriber subscribes to the source for itself;
/// values arrive synchronously, on the thread on which the source emits them, which is the main thread.
/// Operators on game time use the current main loop.
template <typename T>
class Observable {
public:
    using ValueType = T;
    using SubscribeFunction = std::function<Subscription(Observer<T>)>;

    // Leaves the stream without a subscribe function: Subscribe then returns an empty subscription
    // and the observer is never called, not even with a completion.
    Observable() = default;
    explicit Observable(SubscribeFunction subscribe)
        : _subscribe(std::make_shared<SubscribeFunction>(std::move(subscribe)))
    {
    }

    Subscription Subscribe(Observer<T> observer) const
    {
        if (!_subscribe)
            return {};
        return (*_subscribe)(std::move(observer));
    }
    Subscription Subscribe(std::function<void(const T&)> onNext) const
    {
        return Subscribe(Observer<T> {std::move(onNext), nullptr, nullptr});
    }
    Subscription Subscribe(std::function<void(const T&)> onNext,
        std::function<void(std::exception_ptr)> onError, std::function<void()> onCompleted = nullptr) const
    {
        return Subscribe(Observer<T> {std::move(onNext), std::move(onError), std::move(onCompleted)});
    }

    /// The values for which the predicate holds.
    template <typename Predicate>
    Observable<T> Where(Predicate predicate) const
    {
        // An exception from the predicate is not turned into a stream error; it leaves through the
        // call that delivered the value. The same holds for the functions given to the other
        // operators.
        return Lift<T>([predicate](const Observer<T>& down) {
            return [predicate, down](const T& value) {
                if (predicate(value))
                    down.Next(value);
            };
        });
    }

    /// Each value transformed.
    template <typename Function>
    auto Select(Function function) const
    {
        using R = std::decay_t<std::invoke_result_t<Function, const T&>>;
        // R is the decayed result type, so a function that returns a reference still gives a
        // stream of plain values.
        return Lift<R>([function](const Observer<R>& down) {
            return [function, down](const T& value) { down.Next(function(value)); };
        });
    }

    /// The values that are shared objects of the derived type U, passed on as that type.
    template <typename U>
    auto OfType() const
    {
        using Element = typename SharedElement<T>::Type;
        using Target = std::conditional_t<std::is_const_v<Element>, const U, U>;
        using R = std::shared_ptr<Target>;
        // Constness carries over: a stream of pointers to const objects gives pointers to const U.
        return Lift<R>([](const Observer<R>& down) {
            return [down](const T& value) {
                // A null pointer, or an object that is no U, casts to null and is dropped.
                if (auto cast = std::dynamic_pointer_cast<Target>(value))
                    down.Next(cast);
            };
        });
    }

    /// The values after the first one for which the predicate fails.
    template <typename Predicate>
    Observable<T> SkipWhile(Predicate predicate) const
    {
        return Lift<T>([predicate](const Observer<T>& down) {
            // The flag sits behind a pointer so that copies of the observer share it and the
            // lambda can change it without being mutable.
            return [predicate, down, skipping = std::make_shared<bool>(true)](const T& value) {
                if (*skipping && predicate(value))
                    return;
                *skipping = false;
                // The value that ends the skipping passes too, and the predicate is not asked
                // again: skipping while below 3, the values 1, 2, 3, 1 give 3, 1.
                down.Next(value);
            };
        });
    }

    /// The values after the first n.
    Observable<T> Skip(int count) const
    {
        return Lift<T>([count](const Observer<T>& down) {
            // Every subscription counts for itself. With a count of 2, the values 5, 6, 7 give 7;
            // a count of 0 or less drops nothing.
            return [down, left = std::make_shared<int>(count)](const T& value) {
                if (*left > 0) {
                    --*left;
                    return;
                }
                down.Next(value);
            };
        });
    }

    /// The first value, then completion; an error when the source completes without a value.
    Observable<T> First() const
    {
        auto source = *this;
        return Observable<T>([source](Observer<T> down) {
            auto state = std::make_shared<FirstState>();
            state->Down = std::move(down);
            state->Upstream = source.Subscribe(Observer<T> {
                [weak = std::weak_ptr<FirstState>(state)](const T& value) {
                    // The locked pointer keeps the state alive to the end of the callback, even if
                    // the observer drops its subscription meanwhile.
                    auto locked = weak.lock();
                    if (!locked || locked->Done)
                        return;
                    // Set before anything is passed on, so a further value that arrives from
                    // inside Down.Next is ignored.
                    locked->Done = true;
                    locked->Upstream.Dispose();
                    locked->Down.Next(value);
                    locked->Down.Completed();
                },
                [weak = std::weak_ptr<FirstState>(state)](std::exception_ptr error) {
                    if (auto locked = weak.lock(); locked && !locked->Done) {
                        locked->Done = true;
                        locked->Down.Error(error);
                    }
                },
                [weak = std::weak_ptr<FirstState>(state)] {
                    // After a value has passed, the source's own completion is ignored, since the
                    // observer has already been completed.
                    if (auto locked = weak.lock(); locked && !locked->Done) {
                        locked->Done = true;
                        locked->Down.Error(std::make_exception_ptr(
                            InvalidOperationException("Sequence contains no elements")));
                    }
                },
            });
            // A source that emits during Subscribe sets Done while Upstream is still empty, so the
            // Dispose in the callback had nothing to end. The subscription that has now been
            // stored is ended here.
            if (state->Done)
                state->Upstream.Dispose();
            // This callback holds the lasting strong reference to the state; once it is gone, the
            // weak references in the source's callbacks lock to null.
            return Subscription([state] { state->Upstream.Dispose(); });
        });
    }

    /// A value passes once the source has been quiet for the period after it, in game time.
    Observable<T> Throttle(Seconds quiet) const
    {
        auto source = *this;
        return Observable<T>([source, quiet](Observer<T> down) {
            auto state = std::make_shared<TimedState>();
            state->Down = std::move(down);
            std::weak_ptr<TimedState> weak = state;
            state->Upstream = source.Subscribe(Observer<T> {
                [weak, quiet](const T& value) {
                    auto locked = weak.lock();
                    if (!locked)
                        return;
                    // A newer value replaces the waiting one, and assigning the new timer cancels
                    // the old. With a period of 0.5 s and values at 0, 0.3 and 1.0 s, the first is
                    // lost, the second passes at 0.8 and the third at 1.5, each in the first frame
                    // that reaches that time.
                    locked->Latest = value;
                    locked->Timer = MainLoop::Current().AfterGameTime(quiet, [weak] {
                        if (auto inner = weak.lock(); inner && inner->Latest) {
                            auto pending = std::move(*inner->Latest);
                            // Emptied before Next, so a value that arrives while the observer runs
                            // is stored afresh and not wiped afterwards.
                            inner->Latest.reset();
                            inner->Down.Next(pending);
                        }
                    });
                },
                [weak](std::exception_ptr error) {
                    if (auto locked = weak.lock()) {
                        // An error does not flush: the waiting value is never delivered.
                        locked->Timer.Cancel();
                        locked->Down.Error(error);
                    }
                },
                [weak] {
                    if (auto locked = weak.lock()) {
                        locked->Timer.Cancel();
                        // Completion does not wait for the quiet period. The waiting value goes
                        // out at once, ahead of the completion, so the last value of a stream is
                        // not lost.
                        if (locked->Latest) {
                            auto pending = std::move(*locked->Latest);
                            locked->Latest.reset();
                            locked->Down.Next(pending);
                        }
                        locked->Down.Completed();
                    }
                },
            });
            return Subscription([state] {
                state->Timer.Cancel();
                state->Upstream.Dispose();
            });
        });
    }

    /// The first value passes, then every value is dropped for the period after it, in game time.
    Observable<T> ThrottleFirst(Seconds period) const
    {
        auto source = *this;
        return Observable<T>([source, period](Observer<T> down) {
            auto state = std::make_shared<TimedState>();
            state->Down = std::move(down);
            std::weak_ptr<TimedState> weak = state;
            state->Upstream = source.Subscribe(Observer<T> {
                [weak, period](const T& value) {
                    auto locked = weak.lock();
                    // The pending timer is the closed gate, and dropped values do not restart it.
                    // With a period of 1 s and values at 0, 0.4 and 1.2 s, the first and the third
                    // pass.
                    if (!locked || locked->Timer.Pending())
                        return;
                    // The action is empty because only Pending matters. The timer starts before
                    // Next, so a value that arrives from inside the observer is already dropped.
                    locked->Timer = MainLoop::Current().AfterGameTime(period, [] {});
                    locked->Down.Next(value);
                },
                [weak](std::exception_ptr error) {
                    if (auto locked = weak.lock())
                        locked->Down.Error(error);
                },
                [weak] {
                    if (auto locked = weak.lock())
                        locked->Down.Completed();
                },
            });
            return Subscription([state] {
                state->Timer.Cancel();
                state->Upstream.Dispose();
            });
        });
    }

    /// Fails with a TimeoutException when no value comes within the limit, in game time, counted from
    /// the subscription and again from each value.
    Observable<T> Timeout(Seconds limit) const
    {
        auto source = *this;
        return Observable<T>([source, limit](Observer<T> down) {
            auto state = std::make_shared<TimedState>();
            state->Down = std::move(down);
            std::weak_ptr<TimedState> weak = state;
            // Starts the limit afresh, cancelling the timer that runs. With a limit of 5 s, a
            // value at 3 s moves the deadline from 5 s to 8 s. The timer's action holds the state
            // weakly, so a waiting timer does not keep an ended subscription alive.
            auto arm = [weak, limit] {
                if (auto locked = weak.lock()) {
                    locked->Timer = MainLoop::Current().AfterGameTime(limit, [weak] {
                        if (auto inner = weak.lock(); inner && !inner->Done) {
                            // Done silences whatever the source may still send, and the source is
                            // let go before the observer hears of the error.
                            inner->Done = true;
                            inner->Upstream.Dispose();
                            inner->Down.Error(std::make_exception_ptr(TimeoutException()));
                        }
                    });
                }
            };
            // Armed before subscribing, so a source that emits during Subscribe restarts a running
            // limit, and one that completes there cancels it.
            arm();
            state->Upstream = source.Subscribe(Observer<T> {
                [weak, arm](const T& value) {
                    auto locked = weak.lock();
                    if (!locked || locked->Done)
                        return;
                    arm();
                    locked->Down.Next(value);
                },
                [weak](std::exception_ptr error) {
                    if (auto locked = weak.lock(); locked && !locked->Done) {
                        locked->Done = true;
                        locked->Timer.Cancel();
                        locked->Down.Error(error);
                    }
                },
                [weak] {
                    if (auto locked = weak.lock(); locked && !locked->Done) {
                        locked->Done = true;
                        locked->Timer.Cancel();
                        locked->Down.Completed();
                    }
                },
            });
            return Subscription([state] {
                // Set as well as disposing, so that a value still on its way is not passed on and
                // does not arm the timer again.
                state->Done = true;
                state->Timer.Cancel();
                state->Upstream.Dispose();
            });
        });
    }

private:
    /// An operator that only changes what happens to each value; errors and completion pass through.
    template <typename R, typename MakeOnNext>
    Observable<R> Lift(MakeOnNext makeOnNext) const
    {
        // The copy shares the subscribe function, so the new stream does not depend on the
        // lifetime of this object.
        auto source = *this;
        return Observable<R>([source, makeOnNext](Observer<R> down) {
            // makeOnNext runs once for each subscription, which gives operators such as Skip a
            // fresh counter for every subscriber.
            return source.Subscribe(Observer<T> {makeOnNext(down),
                [down](std::exception_ptr error) { down.Error(error); }, [down] { down.Completed(); }});
        });
    }

    struct FirstState {
        Observer<T> Down;
        Subscription Upstream;
        bool Done = false;
    };
    // Serves the three timed operators: only Throttle fills Latest, and only Timeout uses Done.
    struct TimedState {
        Observer<T> Down;
        Subscription Upstream;
        TimerHandle Timer;
        std::optional<T> Latest;
        bool Done = false;
    };

    // Shared by copies of the stream, which makes capturing a stream by value cheap; null in a
    // default-constructed one.
    std::shared_ptr<SubscribeFunction> _subscribe;
};

/// The latest values of two streams combined, each time either emits once both have emitted.
template <typename A, typename B, typename Function>
auto CombineLatest(Observable<A> first, Observable<B> second, Function combine)
{
    using R = std::decay_t<std::invoke_result_t<Function, const A&, const B&>>;
    return Observable<R>([first, second, combine](Observer<R> down) {
        struct State {
            std::optional<A> LatestA;
            std::optional<B> LatestB;
            // Counts the sources that have completed; the result completes at 2. After one has
            // ended, values of the other still combine with its last value.
            int Completed = 0;
            Subscription SubscriptionA;
            Subscription SubscriptionB;
        };
        auto state = std::make_shared<State>();
        std::weak_ptr<State> weak = state;
        // An error of either source is passed on at once, without waiting for the other.
        auto onError = [down](std::exception_ptr error) { down.Error(error); };
        auto onCompleted = [weak, down] {
            if (auto locked = weak.lock(); locked && ++locked->Completed == 2)
                down.Completed();
        };
        // The order shows when both sources replay a value on subscribing: the first one's is only
        // stored, and the second one's then gives the first combined value.
        state->SubscriptionA =
            first.Subscribe(Observer<A> {[weak, down, combine](const A& value) {
                                             auto locked = weak.lock();
                                             if (!locked)
                                                 return;
                                             // Stored even while the other side has no value yet.
                                             // If the first stream emits 1 and 2, the second 10,
                                             // then the first 3, the results are combine(2, 10)
                                             // and combine(3, 10); the 1 is never combined.
                                             locked->LatestA = value;
                                             if (locked->LatestB)
                                                 down.Next(combine(*locked->LatestA, *locked->LatestB));
                                         },
                onError, onCompleted});
        state->SubscriptionB =
            second.Subscribe(Observer<B> {[weak, down, combine](const B& value) {
                                              auto locked = weak.lock();
                                              if (!locked)
                                                  return;
                                              locked->LatestB = value;
                                              if (locked->LatestA)
                                                  down.Next(combine(*locked->LatestA, *locked->LatestB));
                                          },
                onError, onCompleted});
        // Owns the state, and through it both source subscriptions, for as long as the combined
        // subscription lasts.
        return Subscription([state] {
            state->SubscriptionA.Dispose();
            state->SubscriptionB.Dispose();
        });
    });
}

} // namespace Kavelo
