#pragma once

#include <chrono>

namespace Kavelo {

using Seconds = std::chrono::duration<double>;
using UtcTime = std::chrono::system_clock::time_point;

/// The outside world's time as the main loop reads it once a frame: a monotonic count of seconds
/// and the UTC date-time.
class IClock {
public:
    virtual ~IClock() = default;
    virtual Seconds Monotonic() const = 0;
    virtual UtcTime UtcNow() const = 0;
};

/// The machine's clocks.
class SystemClock final : public IClock {
public:
    Seconds Monotonic() const override;
    UtcTime UtcNow() const override;
};

/// A clock that moves only when told to, so that a whole run repeats exactly.
class ManualClock final : public IClock {
public:
    explicit ManualClock(UtcTime utcStart = UtcTime(std::chrono::seconds(1893456000))) : _utcStart(utcStart)
    {
    }
    Seconds Monotonic() const override { return _elapsed; }
    UtcTime UtcNow() const override
    {
        return _utcStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(_elapsed);
    }
    void Advance(Seconds by) { _elapsed += by; }
    void SetUtc(UtcTime now)
    {
        _utcStart = now - std::chrono::duration_cast<std::chrono::system_clock::duration>(_elapsed);
    }

private:
    UtcTime _utcStart;
    Seconds _elapsed {0};
};

} // namespace Kavelo
