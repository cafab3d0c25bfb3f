#pragma once

#include "Runtime/Clock.h"
#include "Tools/Retry/RetryOptions.h"

#include <exception>
#include <functional>

namespace Kavelo {

/// Decides whether a failed operation is tried again.
using RetryFilter = std::function<bool(const std::exception&)>;

/// The state of one run of retries: how many attempts have started and when the run began.
class Retry {
public:
    /// Starts the run now, on the current main loop's wall clock.
    Retry(RetryOptions options, RetryFilter retryIf = {});

    int Attempt() const { return _attempt; }
    void NextAttempt() { ++_attempt; }

    /// False once the attempts are used up, when the filter refuses the failure, or once the time
    /// budget has passed; the tests run in that order. An error of the filter reaches the caller.
    bool ShouldRetry(std::exception_ptr failure) const;

private:
    RetryOptions _options;
    RetryFilter _retryIf;
    int _attempt = 0;
    UtcTime _start;
};

} // namespace Kavelo
