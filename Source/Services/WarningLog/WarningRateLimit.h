#pragma once

#include "Runtime/Clock.h"

namespace Kavelo {

/// How many warnings may leave the device: at most 10 in a window of one second and 100 in a window of
/// five minutes, in real time. A window starts with the first warning after the previous one ran out.
/// Every attempt counts against both limits, also one that is then dropped, so a device that keeps
/// failing stays quiet instead of flooding the server. The application keeps one for its whole life.
class WarningRateLimit {
public:
    static constexpr int ShortLimit = 10;
    static constexpr Seconds ShortWindow {1.0};
    static constexpr int LongLimit = 100;
    static constexpr Seconds LongWindow {300.0};

    /// Counts one warning at the real time now; whether it may be sent.
    bool TryPass(Seconds now);

private:
    Seconds _shortCountStartTime {0};
    int _shortCount = 0;
    Seconds _longCountStartTime {0};
    int _longCount = 0;
};

} // namespace Kavelo
