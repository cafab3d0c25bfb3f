#pragma once

#include "Runtime/Errors.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Kavelo {

template <typename T = void>
class Task;
class TaskScope;

namespace Detail {

/// What every task's promise knows about the life of its coroutine.
///
/// A task is owned by its Task handle (or, once started in a scope, by the scope). Dropping the
/// owner cancels the coroutine: a suspended one is destroyed at its wait, which ends the wait; one
/// that is running (it dropped its own owner) is marked and ends at its next wait or at its end.
struct PromiseBase {
    std::coroutine_handle<> Continuation;
    std::exception_ptr Error;
    TaskScope* Scope = nullptr;
    bool Running = true;
    bool Orphaned = false;
    bool Done = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { Error = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept
        {
            return handle.promise().Finish(handle);
        }
        void await_resume() noexcept { }
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    std::coroutine_handle<> Finish(std::coroutine_handle<> handle) noexcept;

    template <typename Awaitable>
    auto await_transform(Awaitable&& awaitable);
};

template <typename Awaitable>
decltype(auto) GetAwaiter(Awaitable&& awaitable)
{
    if constexpr (requires { std::forward<Awaitable>(awaitable).operator co_await(); })
        return std::forward<Awaitable>(awaitable).operator co_await();
    else
        return std::forward<Awaitable>(awaitable);
}

// Every awaiter here has a constructor. GCC 12 destroys an aggregate temporary of a co_await
// expression twice, which for an awaiter that owns a callback or a shared state frees it early; a
// class with a constructor is destroyed once. Code that awaits should likewise keep braced aggregates
// and lambdas out of the awaited expression (bind them to a named local first); ./check looks for them.

/// Wraps every wait of a task, so that the promise knows whether its coroutine is running and a
/// task whose owner went away during its run ends at this wait instead of suspending.
template <typename Inner>
struct TrackedAwaiter {
    template <typename Source>
    TrackedAwaiter(Source&& awaiter, PromiseBase* promise)
        : Awaiter(std::forward<Source>(awaiter)), Promise(promise)
    {
    }

    Inner Awaiter;
    PromiseBase* Promise;

    bool await_ready() { return Awaiter.await_ready(); }

    template <typename P>
    auto await_suspend(std::coroutine_handle<P> handle)
    {
        using Result = decltype(Awaiter.await_suspend(handle));
        if constexpr (std::is_same_v<Result, void> || std::is_same_v<Result, bool>) {
            if (Promise->Orphaned) {
                handle.destroy();
                return true;
            }
            Promise->Running = false;
            if constexpr (std::is_same_v<Result, void>) {
                Awaiter.await_suspend(handle);
                return true;
            } else {
                auto promise = Promise;
                bool suspended = Awaiter.await_suspend(handle);
                if (!suspended)
                    promise->Running = true;
                return suspended;
            }
        } else {
            if (Promise->Orphaned) {
                handle.destroy();
                return std::coroutine_handle<>(std::noop_coroutine());
            }
            Promise->Running = false;
            return std::coroutine_handle<>(Awaiter.await_suspend(handle));
        }
    }

    decltype(auto) await_resume()
    {
        Promise->Running = true;
        return Awaiter.await_resume();
    }
};

template <typename Awaitable>
auto PromiseBase::await_transform(Awaitable&& awaitable)
{
    using Inner = std::remove_cvref_t<decltype(GetAwaiter(std::forward<Awaitable>(awaitable)))>;
    if constexpr (std::is_lvalue_reference_v<decltype(GetAwaiter(std::forward<Awaitable>(awaitable)))>)
        return TrackedAwaiter<Inner&>(GetAwaiter(std::forward<Awaitable>(awaitable)), this);
    else
        return TrackedAwaiter<Inner>(GetAwaiter(std::forward<Awaitable>(awaitable)), this);
}

template <typename T>
struct Promise : PromiseBase {
    std::optional<T> Value;
    Task<T> get_return_object() noexcept;
    template <typename U>
    void return_value(U&& value)
    {
        Value.emplace(std::forward<U>(value));
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept { }
};

/// A type-erased owning reference to a task's coroutine, kept by a scope.
struct OwnedTask {
    std::coroutine_handle<> Handle;
    PromiseBase* Promise;
};

void Cancel(OwnedTask task) noexcept;

} // namespace Detail

/// An asynchronous operation on the main loop. It starts at once, runs until its first wait, and
/// resumes on the main thread. The handle owns it: destroying an unfinished task cancels it at its
/// wait, and a task that nobody keeps is cancelled at its first wait, so mark it [[nodiscard]] and
/// either await it or start it in a TaskScope.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) { }
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool IsCompleted() const { return _handle && _handle.promise().Done; }
    bool IsFaulted() const { return IsCompleted() && _handle.promise().Error; }
    std::exception_ptr Error() const { return _handle ? _handle.promise().Error : nullptr; }

    /// The result of a completed task; rethrows its error.
    decltype(auto) Result()
    {
        if (!IsCompleted())
            throw InvalidOperationException("The task has not completed");
        if (auto error = _handle.promise().Error)
            std::rethrow_exception(error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*_handle.promise().Value);
    }

    /// Cancels the task if it is still running.
    void Reset() noexcept
    {
        if (auto handle = std::exchange(_handle, nullptr))
            Detail::Cancel({handle, &handle.promise()});
    }

    struct Awaiter {
        Task& Awaited;
        std::coroutine_handle<> Waiting {};
        Awaiter(Task& awaited) noexcept : Awaited(awaited) { }
        Awaiter(Awaiter&& other) noexcept : Awaited(other.Awaited) { }
        // A waiter cancelled at this wait must not be resumed when the task it waited for ends.
        ~Awaiter()
        {
            if (Waiting && Awaited._handle && Awaited._handle.promise().Continuation == Waiting)
                Awaited._handle.promise().Continuation = nullptr;
        }
        bool await_ready() const noexcept { return Awaited.IsCompleted(); }
        void await_suspend(std::coroutine_handle<> continuation) noexcept
        {
            Waiting = continuation;
            Awaited._handle.promise().Continuation = continuation;
        }
        decltype(auto) await_resume() { return Awaited.Result(); }
    };
    Awaiter operator co_await() & noexcept { return Awaiter(*this); }

    /// Awaiting a temporary keeps it alive for the wait.
    struct OwningAwaiter {
        explicit OwningAwaiter(Task awaited) noexcept : Awaited(std::move(awaited)) { }
        Task Awaited;
        bool await_ready() const noexcept { return Awaited.IsCompleted(); }
        void await_suspend(std::coroutine_handle<> continuation) noexcept
        {
            Awaited._handle.promise().Continuation = continuation;
        }
        decltype(auto) await_resume() { return Awaited.Result(); }
    };
    OwningAwaiter operator co_await() && noexcept { return OwningAwaiter(std::move(*this)); }

    /// Gives the coroutine up to a new owner; the handle is empty afterwards.
    Detail::OwnedTask Release() noexcept
    {
        auto handle = std::exchange(_handle, nullptr);
        return {handle, handle ? &handle.promise() : nullptr};
    }

    Detail::Promise<T>& Promise() { return _handle.promise(); }

private:
    friend struct Detail::Promise<T>;
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) { }
    std::coroutine_handle<promise_type> _handle;
};

namespace Detail {
template <typename T>
Task<T> Promise<T>::get_return_object() noexcept
{
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept
{
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
} // namespace Detail

/// The background tasks of one object. Declare it as the owner's last member, so that it is destroyed
/// first: destroying the scope cancels every task at its wait, also from inside one of its own tasks.
/// A task that fails with nobody to await it is written to the console as an unhandled error.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { CancelAll(); }

    template <typename T>
    void Start(Task<T> task)
    {
        if (task.IsCompleted()) {
            if (auto error = task.Error())
                MainLoop::ReportUnhandled(error, "a background task");
            return;
        }
        auto owned = task.Release();
        if (!owned.Handle)
            return;
        owned.Promise->Scope = this;
        _tasks.push_back(owned);
    }

    void CancelAll() noexcept;
    size_t Count() const { return _tasks.size(); }

private:
    friend struct Detail::PromiseBase;
    void Finished(Detail::PromiseBase* promise) noexcept;
    std::vector<Detail::OwnedTask> _tasks;
};

// ---- Waits ---------------------------------------------------------------------------------------

namespace Detail {
struct TimerAwaiter {
    enum class Clock { Game, Real, Frame };
    TimerAwaiter(Clock kind, Seconds duration) noexcept : Kind(kind), Duration(duration) { }
    Clock Kind;
    Seconds Duration;
    TimerHandle Timer;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        auto& loop = MainLoop::Current();
        auto resume = [handle] { handle.resume(); };
        switch (Kind) {
        case Clock::Game:
            Timer = loop.AfterGameTime(Duration, resume);
            break;
        case Clock::Real:
            Timer = loop.AfterRealTime(Duration, resume);
            break;
        case Clock::Frame:
            Timer = loop.NextFrame(resume);
            break;
        }
    }
    void await_resume() noexcept { }
};

struct WaitUntilAwaiter {
    explicit WaitUntilAwaiter(std::function<bool()> condition) : Condition(std::move(condition)) { }
    std::function<bool()> Condition;
    Subscription Check;

    bool await_ready() { return Condition(); }
    void await_suspend(std::coroutine_handle<> handle)
    {
        Check = MainLoop::Current().OnFrame(FramePhase::Timers, [this, handle] {
            if (!Condition())
                return;
            Check.Dispose();
            handle.resume();
        });
    }
    void await_resume() noexcept { }
};
} // namespace Detail

/// Waits in game time, which stands still while the game is paused.
inline Detail::TimerAwaiter Delay(Seconds duration)
{
    return Detail::TimerAwaiter(Detail::TimerAwaiter::Clock::Game, duration);
}
/// Waits in real time, which runs on while the game is paused.
inline Detail::TimerAwaiter DelayRealTime(Seconds duration)
{
    return Detail::TimerAwaiter(Detail::TimerAwaiter::Clock::Real, duration);
}
/// Waits for the next frame.
inline Detail::TimerAwaiter NextFrame()
{
    return Detail::TimerAwaiter(Detail::TimerAwaiter::Clock::Frame, Seconds(0));
}
/// Waits until the condition holds; it is tested now and then once every frame.
inline Detail::WaitUntilAwaiter WaitUntil(std::function<bool()> condition)
{
    return Detail::WaitUntilAwaiter(std::move(condition));
}

// ---- Completion sources --------------------------------------------------------------------------

/// A result that someone else provides later. Every task made by GetTask completes with it.
template <typename T = void>
class CompletionSource {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    struct Waiter;
    struct State {
        std::optional<Stored> Value;
        std::exception_ptr Error;
        std::vector<Waiter*> Waiters;
        bool Completed() const { return Value || Error; }
    };

    struct Waiter {
        std::shared_ptr<State> Shared;
        std::coroutine_handle<> Handle;

        Waiter(std::shared_ptr<State> shared) : Shared(std::move(shared)) { }
        Waiter(Waiter&& other) noexcept : Shared(std::move(other.Shared)) { }
        ~Waiter()
        {
            if (Shared)
                std::erase(Shared->Waiters, this);
        }
        bool await_ready() const noexcept { return Shared->Completed(); }
        void await_suspend(std::coroutine_handle<> handle)
        {
            Handle = handle;
            Shared->Waiters.push_back(this);
        }
        T await_resume()
        {
            if (Shared->Error)
                std::rethrow_exception(Shared->Error);
            if constexpr (!std::is_void_v<T>)
                return *Shared->Value;
        }
    };

    static Task<T> Wait(std::shared_ptr<State> state) { co_return co_await Waiter(std::move(state)); }

public:
    CompletionSource() = default;

    Task<T> GetTask() const { return Wait(_state); }
    bool IsCompleted() const { return _state->Completed(); }

    template <typename... Args>
    bool TrySetResult(Args&&... value)
    {
        if (_state->Completed())
            return false;
        _state->Value.emplace(std::forward<Args>(value)...);
        Resume(_state);
        return true;
    }

    bool TrySetException(std::exception_ptr error)
    {
        if (_state->Completed())
            return false;
        _state->Error = std::move(error);
        Resume(_state);
        return true;
    }

private:
    static void Resume(std::shared_ptr<State> state)
    {
        while (!state->Waiters.empty()) {
            auto waiter = state->Waiters.front();
            state->Waiters.erase(state->Waiters.begin());
            waiter->Handle.resume();
        }
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

// ---- Combinators ---------------------------------------------------------------------------------

namespace Detail {
template <typename T>
struct TimeoutAwaiter {
    TimeoutAwaiter(Task<T>& awaited, Seconds limit) noexcept : Awaited(awaited), Limit(limit) { }
    Task<T>& Awaited;
    Seconds Limit;
    TimerHandle Timer;
    bool TimedOut = false;

    bool await_ready() const noexcept { return Awaited.IsCompleted(); }
    void await_suspend(std::coroutine_handle<> handle)
    {
        Awaited.Promise().Continuation = handle;
        Timer = MainLoop::Current().AfterGameTime(Limit, [this, handle] {
            TimedOut = true;
            Awaited.Promise().Continuation = nullptr;
            handle.resume();
        });
    }
    decltype(auto) await_resume()
    {
        Timer.Cancel();
        if (TimedOut) {
            Awaited.Reset(); // cancelled now, not when the caller drops the timed-out task
            throw TimeoutException();
        }
        return Awaited.Result();
    }
};
} // namespace Detail

/// The task's result, or a TimeoutException once the limit has passed in game time; the task is then
/// cancelled.
template <typename T>
Task<T> Timeout(Task<T> task, Seconds limit)
{
    co_return co_await Detail::TimeoutAwaiter<T>(task, limit);
}

/// Completes when every task has; the first error in argument order is raised and cancels the rest.
inline Task<> WhenAll(std::vector<Task<>> tasks)
{
    std::exception_ptr error;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            error = std::current_exception();
            break;
        }
    }
    if (error) {
        tasks.clear();
        std::rethrow_exception(error);
    }
}

template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr error;
    for (auto& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            error = std::current_exception();
            break;
        }
    }
    if (error) {
        tasks.clear();
        std::rethrow_exception(error);
    }
    co_return results;
}

template <typename... Tasks>
Task<> WhenAll(Task<> first, Tasks... rest)
{
    std::vector<Task<>> tasks;
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    return WhenAll(std::move(tasks));
}

} // namespace Kavelo
