/*
 * Wraps a timeline in a tween that the runner moves, and turns the runner's absolute times into
 * scaled steps for the timeline. The end of the timeline, by completion or by kill, is passed on
 * to the wrapper.
 */
#include "UI/Animations/ScaledPlayback.h"

#include "Engine/Tweens/TweenRunner.h"
#include "Runtime/Errors.h"

#include <algorithm>

namespace Kavelo {

ScaledPlayback::ScaledPlayback(std::shared_ptr<Tween> timeline) : Tween(0), _timeline(std::move(timeline))
{
    if (!_timeline)
        throw ArgumentNullException("timeline");
}

std::shared_ptr<ScaledPlayback> ScaledPlayback::Play(TweenRunner& runner, std::shared_ptr<Tween> timeline)
{
    auto playback = std::make_shared<ScaledPlayback>(std::move(timeline));
    runner.Play(playback);
    return playback;
}

void ScaledPlayback::SetTimeScale(double timeScale)
{
    // Written as a negation so that NaN is refused too; Span also divides by this value.
    if (!(timeScale > 0))
        throw ArgumentException("A time scale must be above 0", "timeScale");
    _timeScale = timeScale;
}

void ScaledPlayback::GoTo(double time)
{
    if (!IsAlive())
        return;
    // Going from 1.0 to 1.1 at scale 2 moves the timeline on by 0.2. An earlier time gives a step
    // of 0, so the timeline never runs backwards.
    double step = std::max(0.0, time - _elapsed);
    _elapsed = time;
    _started = true;
    _timelineTime += step * _timeScale;
    // A callback of the timeline may drop the last outside reference to this playback, or kill it,
    // hence also the second IsAlive check below.
    auto keepAlive = shared_from_this();
    _timeline->GoTo(_timelineTime);
    if (_timeline->IsComplete()) {
        if (IsAlive())
            FinishCompleted();
    } else if (!_timeline->IsAlive())
        Kill();
}

} // namespace Kavelo
