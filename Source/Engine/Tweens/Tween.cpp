/*
 * Holds the settings of a tween and the state machine that GoTo drives: waiting for the delay,
 * started, then completed or killed. GoTo takes an absolute time, not a step, and does nothing
 * once the tween is no longer alive.
 */
#include "Engine/Tweens/Tween.h"

#include <algorithm>

namespace Kavelo {

Tween& Tween::SetDelay(double seconds)
{
    _delay = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::SetEase(Kavelo::Ease ease)
{
    _ease = ease;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> action)
{
    _onStart = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action)
{
    _onUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action)
{
    _onComplete = std::move(action);
    return *this;
}

Tween& Tween::LinkTo(const LifeToken& owner)
{
    _owner = owner.Watch();
    _linked = true;
    return *this;
}

Tween& Tween::Then(std::shared_ptr<Tween> next)
{
    _next = std::move(next);
    return *this;
}

bool Tween::IsAlive() const
{
    if (_killed || _completed)
        return false;
    if (_linked) {
        auto owner = _owner.lock();
        return owner && *owner;
    }
    return true;
}

void Tween::Kill(bool complete)
{
    if (!IsAlive())
        return;
    // Jumping to the end also starts a tween still in its delay, so its start, update and
    // completion callbacks run. The follower is dropped below and does not play.
    if (complete)
        GoTo(TotalDuration());
    _killed = true;
    _next.reset();
}

void Tween::GoTo(double time)
{
    if (!IsAlive())
        return;
    _elapsed = time;
    if (time < _delay)
        return;
    if (!_started) {
        _started = true;
        Begin();
        if (_onStart)
            _onStart();
        // The start callback may have killed the tween or destroyed its owner, in which case no
        // value is written.
        if (!IsAlive())
            return;
    }
    double span = Span();
    // With a delay of 0.5 and a span of 2, time 1.5 gives progress 0.5; a zero span goes straight
    // to 1.
    float progress = span > 0 ? float(std::min(1.0, (time - _delay) / span)) : 1.0f;
    Apply(Evaluate(_ease, progress));
    if (_onUpdate)
        _onUpdate();
    if (progress >= 1 && IsAlive())
        FinishCompleted();
}

void Tween::FinishCompleted()
{
    _completed = true;
    if (_onComplete)
        _onComplete();
}

} // namespace Kavelo
