#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"
#include "Runtime/Clock.h"
#include "Runtime/Subscription.h"

#include <functional>

namespace Kavelo {

class Label;

/// A score that counts up (or down) to its new value instead of jumping there. The count takes
/// longer the further it goes, and runs in real time, so that a paused game still finishes it.
///
/// A scoring banner reserves the tally while it plays: a reset of the heads-up display that arrives
/// in the meantime would otherwise show the new total before the banner has counted it up.
class TallyAnimator : public Component {
public:
    /// A reservation older than this, in game time, no longer holds a reset back.
    static constexpr Seconds ReserveTimeout {2.0};
    static constexpr double MinAnimateTime = 0.2;
    static constexpr double MaxAnimateTime = 1.2;
    /// A change of this many points or more counts for the longest time.
    static constexpr int ValueDeltaCap = 100;

    explicit TallyAnimator(Label& text) : _text(text) { }

    /// The time a count from one value to another takes.
    static double DurationFor(int from, int to);

    int CurrentValue() const { return _currentValue; }
    int TargetValue() const { return _targetValue; }
    bool IsAnimating() const { return _isAnimating; }
    bool IsReserved() const { return _isReserved; }

    /// Shows the amount at once, unless a recent reservation holds it back.
    void Set(int amount);
    void ReservePlay();
    void ReleaseReserve() { _isReserved = false; }
    /// Counts from the current value to the amount; onComplete runs once the count has finished.
    void Play(int amount, std::function<void()> onComplete);
    /// Finishes a running count at once.
    void ForceStopAnimation();

protected:
    void OnDestroy() override;

private:
    void Step();
    void Finish();
    void Write(int value);

    WeakRef<Label> _text;
    int _currentValue = 0;
    int _targetValue = 0;
    int _startValue = 0;
    bool _isReserved = false;
    Seconds _lastReserveTime {0};
    bool _isAnimating = false;
    double _elapsed = 0;
    double _duration = 0;
    bool _isDestroyed = false;
    std::function<void()> _onComplete;
    Subscription _running;
};

} // namespace Kavelo
