#pragma once

#include "Engine/Scene/WeakRef.h"
#include "Engine/Tweens/Ease.h"

#include <functional>
#include <memory>

namespace Kavelo {

class TweenRunner;

/// Something that moves over time: a value from a start to an end, or a sequence of them. Time is
/// game time in seconds, counted from when the tween began to play; the delay comes first. A tween
/// linked to an owner ends, without completing, as soon as the owner is destroyed.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetDelay(double seconds);
    Tween& SetEase(Kavelo::Ease ease);
    Tween& OnStart(std::function<void()> action);
    Tween& OnUpdate(std::function<void()> action);
    Tween& OnComplete(std::function<void()> action);
    /// Ends the tween with the owner.
    Tween& LinkTo(const LifeToken& owner);
    /// Plays next as soon as this one completes, carrying over the time that this frame had left.
    Tween& Then(std::shared_ptr<Tween> next);

    double Delay() const { return _delay; }
    double Duration() const { return _duration; }
    double TotalDuration() const { return _delay + Span(); }
    double Elapsed() const { return _elapsed; }
    Kavelo::Ease GetEase() const { return _ease; }
    const void* Target() const { return _target; }

    /// Stops where it is; with complete it first jumps to its end and completes.
    void Kill(bool complete = false);
    bool IsKilled() const { return _killed; }
    bool IsComplete() const { return _completed; }
    /// Neither killed, nor complete, nor left behind by its owner.
    bool IsAlive() const;
    bool IsPlaying() const { return _playing && IsAlive(); }

    /// Moves to the given time since play began; what it steps over starts and completes in order.
    virtual void GoTo(double time);

protected:
    explicit Tween(double duration, const void* target = nullptr) : _duration(duration), _target(target) { }

    /// Called once when the delay is over: a value tween reads its start value here.
    virtual void Begin() { }
    /// Shows the eased progress.
    virtual void Apply(float progress) { (void)progress; }
    /// The time after the delay, up to the end.
    virtual double Span() const { return _duration; }
    void FinishCompleted();

    double _duration;
    double _elapsed = 0;
    bool _started = false;
    bool _completed = false;

private:
    friend class TweenRunner;
    friend class TweenSequence;

    double _delay = 0;
    Kavelo::Ease _ease = Kavelo::Ease::Linear;
    const void* _target;
    std::function<void()> _onStart;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
    std::shared_ptr<Tween> _next;
    std::weak_ptr<const bool> _owner;
    bool _linked = false;
    bool _killed = false;
    bool _playing = false;
    bool _nested = false;
};

using TweenHandle = std::shared_ptr<Tween>;

} // namespace Kavelo
