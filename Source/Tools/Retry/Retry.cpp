#include "Tools/Retry/Retry.h"

#include "Runtime/MainLoop.h"

namespace Kavelo {

// The budget counts wall-clock time, read from the main loop's clock, while the waits count game time:
// a pause lengthens a wait without using up attempts, and the test after the wait may then end the run.

Retry::Retry(RetryOptions options, RetryFilter retryIf)
    : _options(options), _retryIf(std::move(retryIf)), _start(MainLoop::Current().UtcNow())
{
}

bool Retry::ShouldRetry(std::exception_ptr failure) const
{
    if (_attempt >= _options.MaxAttempts)
        return false;
    if (_retryIf) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            if (!_retryIf(error))
                return false;
        } catch (...) {
            // A failure that is not an error of ours cannot be judged, so it is not tried again.
            return false;
        }
    }
    if (_options.MaxSecondsTilLastAttempt > 0) {
        const Seconds elapsed = MainLoop::Current().UtcNow() - _start;
        if (elapsed.count() > double(_options.MaxSecondsTilLastAttempt))
            return false;
    }
    return true;
}

} // namespace Kavelo
