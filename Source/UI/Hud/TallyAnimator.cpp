/*
 * Counts a label from its current value to a target, one step a frame, and guards the label
 * against early resets. Play starts the frame subscription, Step writes the value for the time
 * passed, and Finish ends the count, runs the completion and settles on the target. Set and Play
 * both finish a running count first, so its completion is not lost.
 */
#include "UI/Hud/TallyAnimator.h"

#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Node.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace Kavelo {

double TallyAnimator::DurationFor(int from, int to)
{
    // From 0 to 50 the share is 0.5, which gives 0.2 + 1.0 * 0.5 = 0.7 seconds. A count with no
    // distance still takes 0.2, and one of 100 or more takes 1.2.
    const double share = std::min(1.0, double(std::abs(to - from)) / ValueDeltaCap);
    return MinAnimateTime + (MaxAnimateTime - MinAnimateTime) * share;
}

void TallyAnimator::Set(int amount)
{
    if (_isReserved) {
        // The held amount is dropped, not stored for later.
        if (MainLoop::Current().GameTime() - _lastReserveTime < ReserveTimeout)
            return;
        _isReserved = false;
    }
    ForceStopAnimation();
    Write(amount);
}

void TallyAnimator::ReservePlay()
{
    _isReserved = true;
    _lastReserveTime = MainLoop::Current().GameTime();
}

void TallyAnimator::Play(int amount, std::function<void()> onComplete)
{
    _isReserved = false;
    ForceStopAnimation();
    _targetValue = amount;
    _onComplete = std::move(onComplete);
    // Read after ForceStopAnimation, which may just have moved the current value to the previous
    // target.
    _startValue = _currentValue;
    _isAnimating = true;
    _elapsed = 0;
    _duration = DurationFor(_startValue, _targetValue);
    // The first step shows the start at once; each later frame adds its real time.
    Step();
    if (!_isAnimating)
        return;
    _running = MainLoop::Current().OnFrame(FramePhase::Update, [this] {
        _elapsed += MainLoop::Current().RealDeltaTime().count();
        Step();
    });
}

void TallyAnimator::Step()
{
    if (_elapsed >= _duration) {
        Finish();
        return;
    }
    // From 10 to 15, half the time gives 12.5, which is written as 12.
    const double progress = std::clamp(_elapsed / _duration, 0.0, 1.0);
    // Halves go to the even neighbour, so that a count neither leans up nor down.
    const int value = int(std::nearbyint(_startValue + progress * (_targetValue - _startValue)));
    if (value != _currentValue)
        Write(value);
}

void TallyAnimator::ForceStopAnimation()
{
    if (_isAnimating && !_isDestroyed)
        Finish();
}

void TallyAnimator::Finish()
{
    // Cleared first, because the Set below calls ForceStopAnimation, which would otherwise come
    // back into Finish.
    _isAnimating = false;
    _running.Dispose();
    // Cleared before it runs: the completion may start the next count.
    auto completed = std::exchange(_onComplete, nullptr);
    if (completed)
        completed();
    Set(_targetValue);
}

void TallyAnimator::Write(int value)
{
    _currentValue = value;
    if (auto text = _text.Get())
        text->SetText(std::to_string(value));
}

void TallyAnimator::OnDestroy()
{
    // From here on ForceStopAnimation does nothing, so a late stop cannot run the completion.
    _isDestroyed = true;
    _running.Dispose();
}

} // namespace Kavelo
