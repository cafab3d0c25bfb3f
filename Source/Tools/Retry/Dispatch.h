#pragma once

#include "Runtime/Task.h"
#include "Tools/Retry/Retry.h"
#include "Tools/Retry/RetryOptions.h"

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace Kavelo {

/// Called with the failure before each wait between attempts.
using RetryCallback = std::function<void(const std::exception&)>;

/// Runs an operation again after a failure, as the options allow and only for failures that the filter
/// accepts. The first attempt is made before the task is returned; the waits between attempts are in
/// game time, so they stand still while the game is paused. The task ends with the operation's result,
/// or with its last failure exactly as the operation raised it. Errors of the filter and of onRetry end
/// the run with that error.
class Dispatch {
public:
    /// An operation that gives a task, of a value or of none.
    template <typename Operation>
    static auto RetryAsync(
        Operation operation, RetryOptions options, RetryFilter retryIf = {}, RetryCallback onRetry = {})
    {
        using Result = typename TaskResult<std::invoke_result_t<Operation&>>::Type;
        return Run<Result>(std::function<Task<Result>()>(std::move(operation)), options, std::move(retryIf),
            std::move(onRetry));
    }

    /// An operation that runs directly and gives a value, or none.
    template <typename Operation>
    static auto Retry(
        Operation operation, RetryOptions options, RetryFilter retryIf = {}, RetryCallback onRetry = {})
    {
        using Result = std::invoke_result_t<Operation&>;
        return Run<Result>(std::function<Task<Result>()>([operation = std::move(operation)]() mutable {
            return Immediately<Result>(operation);
        }),
            options, std::move(retryIf), std::move(onRetry));
    }

private:
    template <typename T>
    struct TaskResult;
    template <typename T>
    struct TaskResult<Task<T>> {
        using Type = T;
    };

    template <typename T, typename Operation>
    static Task<T> Immediately(Operation operation)
    {
        if constexpr (std::is_void_v<T>) {
            operation();
            co_return;
        } else {
            co_return operation();
        }
    }

    static void Notify(const RetryCallback& onRetry, std::exception_ptr failure)
    {
        if (!onRetry)
            return;
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            onRetry(error);
        }
    }

    template <typename T>
    static Task<T> Run(
        std::function<Task<T>()> operation, RetryOptions options, RetryFilter retryIf, RetryCallback onRetry)
    {
        Kavelo::Retry retry(options, std::move(retryIf));
        for (;;) {
            std::exception_ptr failure;
            retry.NextAttempt();
            try {
                if constexpr (std::is_void_v<T>) {
                    co_await operation();
                    co_return;
                } else {
                    co_return co_await operation();
                }
            } catch (...) {
                failure = std::current_exception();
            }
            if (!retry.ShouldRetry(failure))
                std::rethrow_exception(failure);
            Notify(onRetry, failure);
            co_await Delay(options.GetDelay(retry.Attempt()));
            // The budget may have run out during the failed attempt or the wait.
            if (!retry.ShouldRetry(failure))
                std::rethrow_exception(failure);
        }
    }
};

} // namespace Kavelo
