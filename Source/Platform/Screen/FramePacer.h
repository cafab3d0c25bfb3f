#pragma once

#include "Runtime/Clock.h"

namespace Kavelo {

/// Keeps frames to a target rate. With vsync at a target no faster than the display, presenting the
/// frame already waits; otherwise, or when presenting turns out not to wait (some drivers ignore
/// vsync), the pacer sleeps until the next frame is due. The target may change at any time: the game
/// slows down while the screen is still.
class FramePacer {
public:
    /// A target of 0 or less means as fast as presenting allows. A refresh rate of 0 is unknown.
    FramePacer(double targetFramesPerSecond, double displayRefreshRate, bool vsync);

    void SetTargetFrameRate(double framesPerSecond);
    double TargetFrameRate() const { return _target; }
    /// The rate of the frames with nothing to draw; 0 or less follows the target. A frame that draws
    /// is never held back by it.
    void SetStillFrameRate(double framesPerSecond);
    double StillFrameRate() const { return _still > 0 ? _still : _target; }
    /// Counts the next frame from now: the program woke early, for input.
    void Restart() { _started = false; }

    /// Called once a frame right after presenting, with the monotonic time; gives how long to sleep
    /// before the next frame begins.
    Seconds AfterPresent(Seconds now);

    /// Called once a frame in which nothing was presented (the screen was still): nothing waited for
    /// the display, so the pacer sleeps to the still-frame rate whatever vsync does.
    Seconds AfterIdleFrame(Seconds now);

    /// Whether presenting has been seen to wait for the display.
    bool VSyncHolds() const { return _vsync && !_vsyncIgnored; }

private:
    bool PresentPaces() const;
    Seconds SleepToDeadline(Seconds now, double framesPerSecond);

    double _target;
    double _still = 0;
    double _refresh;
    bool _vsync;
    bool _vsyncIgnored = false;
    bool _started = false;
    Seconds _nextFrame {0};
    Seconds _lastPresent {0};
    double _averageInterval = 0;
    int _intervals = 0;
};

/// Sleeps the calling thread for the time, precisely enough for frame pacing.
void SleepFor(Seconds duration);

} // namespace Kavelo
