#pragma once

#include "Runtime/Observable.h"
#include "Runtime/Task.h"

namespace Kavelo {

/// Waits for the first value of a stream; a value that the stream replays at once completes the task
/// at once. Cancelling the task ends the subscription. A stream that ends without a value, or fails,
/// fails the task.
template <typename T>
Task<T> FirstAsync(Observable<T> source)
{
    CompletionSource<T> result;
    auto subscription =
        source.First().Subscribe([result](const T& value) mutable { result.TrySetResult(value); },
            [result](std::exception_ptr error) mutable { result.TrySetException(error); });
    co_return co_await result.GetTask();
}

} // namespace Kavelo
