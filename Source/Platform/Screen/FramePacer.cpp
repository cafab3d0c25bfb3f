#include "Platform/Screen/FramePacer.h"

#include <thread>

namespace Kavelo {

namespace {

// Presenting that returns in well under a refresh interval does not wait for the display.
constexpr double IgnoredVSyncShare = 0.6;
constexpr int IntervalsBeforeJudging = 30;

} // namespace

FramePacer::FramePacer(double targetFramesPerSecond, double displayRefreshRate, bool vsync)
    : _target(targetFramesPerSecond), _refresh(displayRefreshRate), _vsync(vsync)
{
}

void FramePacer::SetTargetFrameRate(double framesPerSecond)
{
    if (framesPerSecond == _target)
        return;
    _target = framesPerSecond;
    _started = false; // the next frame counts from now, not from a deadline of the old rate
}

void FramePacer::SetStillFrameRate(double framesPerSecond)
{
    _still = framesPerSecond;
}

bool FramePacer::PresentPaces() const
{
    // Vsync paces the frames only when the target is at least the display's rate.
    return VSyncHolds() && _refresh > 0 && _target >= _refresh * 0.95;
}

Seconds FramePacer::AfterPresent(Seconds now)
{
    if (_vsync && !_vsyncIgnored && _refresh > 0 && _started) {
        const double interval = (now - _lastPresent).count();
        _averageInterval = _intervals == 0 ? interval : _averageInterval * 0.9 + interval * 0.1;
        if (++_intervals >= IntervalsBeforeJudging && _averageInterval < IgnoredVSyncShare / _refresh)
            _vsyncIgnored = true;
    }
    _lastPresent = now;

    if (_target <= 0 || PresentPaces()) {
        _started = true;
        _nextFrame = now;
        return Seconds(0);
    }
    return SleepToDeadline(now, _target);
}

Seconds FramePacer::AfterIdleFrame(Seconds now)
{
    // Without presenting, there is no interval to judge vsync by.
    _lastPresent = now;
    _intervals = 0;
    if (StillFrameRate() <= 0) {
        _started = true;
        _nextFrame = now;
        return Seconds(0);
    }
    return SleepToDeadline(now, StillFrameRate());
}

Seconds FramePacer::SleepToDeadline(Seconds now, double framesPerSecond)
{
    const Seconds frame(1.0 / framesPerSecond);
    if (!_started) {
        _started = true;
        _nextFrame = now + frame;
        return frame;
    }
    _nextFrame += frame;
    // A frame that ran late starts the count again instead of rushing to catch up.
    if (_nextFrame < now) {
        _nextFrame = now;
        return Seconds(0);
    }
    return _nextFrame - now;
}

void SleepFor(Seconds duration)
{
    if (duration.count() > 0)
        std::this_thread::sleep_for(duration);
}

} // namespace Kavelo
