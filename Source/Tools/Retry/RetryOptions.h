#pragma once

#include <chrono>
#include <cmath>

namespace Kavelo {

/// How a failed operation is tried again: at most MaxAttempts attempts, the first included; a wait of
/// BaseDelay seconds between attempts, doubled each time with ExponentialBackoff; and no attempt started
/// once MaxSecondsTilLastAttempt seconds have passed since the first one (0 or less: no such limit).
struct RetryOptions {
    int MaxAttempts = 1;
    float BaseDelay = 0;
    bool ExponentialBackoff = false;
    float MaxSecondsTilLastAttempt = 0;

    RetryOptions() = default;
    RetryOptions(int maxAttempts, float baseDelay, bool exponentialBackoff, float maxSecondsTilLastAttempt)
        : MaxAttempts(maxAttempts), BaseDelay(baseDelay), ExponentialBackoff(exponentialBackoff),
          MaxSecondsTilLastAttempt(maxSecondsTilLastAttempt)
    {
    }

    /// The wait after the given attempt has failed, to the millisecond: BaseDelay, then twice that, four
    /// times, and so on with exponential back-off.
    std::chrono::milliseconds GetDelay(int iteration) const
    {
        const float seconds =
            ExponentialBackoff ? BaseDelay * std::pow(2.0f, float(iteration - 1)) : BaseDelay;
        return std::chrono::milliseconds(std::llround(double(seconds) * 1000.0));
    }
};

} // namespace Kavelo
