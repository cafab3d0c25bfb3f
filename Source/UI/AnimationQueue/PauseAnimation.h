#pragma once

#include "Runtime/Clock.h"
#include "Runtime/Task.h"
#include "UI/AnimationQueue/GameAnimation.h"

namespace Kavelo {

/// A rest in the queue: the table stays still for a time before the next animation, as before the
/// opponent's move.
class PauseAnimation : public GameAnimation {
public:
    explicit PauseAnimation(Seconds pauseTime) : _pauseTime(pauseTime) { }

    Seconds PauseTime() const { return _pauseTime; }

protected:
    void Run(GameViewRefs& refs) override;
    void OnCancel() override { _tasks.CancelAll(); }
    void OnComplete() override { }

private:
    static Task<> CompleteAfter(PauseAnimation* animation, Seconds pauseTime);

    Seconds _pauseTime;
    TaskScope _tasks;
};

} // namespace Kavelo
