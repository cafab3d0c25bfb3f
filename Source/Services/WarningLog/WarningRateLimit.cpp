/*
 * Windows are restarted inside the call, without a timer; the comparison is strict, so a warning
 * exactly one second after the start still counts in the old window.
 */
#include "Services/WarningLog/WarningRateLimit.h"

namespace Kavelo {

bool WarningRateLimit::TryPass(Seconds now)
{
    if (now - _shortCountStartTime > ShortWindow) {
        _shortCountStartTime = now;
        _shortCount = 0;
    }
    if (now - _longCountStartTime > LongWindow) {
        _longCountStartTime = now;
        _longCount = 0;
    }
    ++_longCount;
    ++_shortCount;
    return _shortCount <= ShortLimit && _longCount <= LongLimit;
}

} // namespace Kavelo
