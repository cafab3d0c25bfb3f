/*
 * Takes elapsed time from steady_clock, which wall-clock changes don't move, and dates from
 * system_clock.
 */
#include "Runtime/Clock.h"

namespace Kavelo {

Seconds SystemClock::Monotonic() const
{
    return std::chrono::steady_clock::now().time_since_epoch();
}
UtcTime SystemClock::UtcNow() const
{
    return std::chrono::system_clock::now();
}

} // namespace Kavelo
