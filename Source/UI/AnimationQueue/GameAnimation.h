#pragma once

#include <functional>
#include <string>

namespace Kavelo {

class GameViewRefs;

/// One visible consequence of a rule event, played by the animation queue until it reports its end.
///
/// An animation is created, then started once, then ends exactly one way: it completes, or it is
/// cancelled. A cancelled animation never reports completion, so a late tween callback or clip event
/// of a cancelled animation cannot move the queue on twice.
class GameAnimation {
public:
    /// What the queue hears when the animation completes.
    using CompletionCallback = std::function<void(GameAnimation&)>;

    GameAnimation() = default;
    virtual ~GameAnimation() = default;
    GameAnimation(const GameAnimation&) = delete;
    GameAnimation& operator=(const GameAnimation&) = delete;

    bool Started() const { return _started; }
    bool Canceled() const { return _canceled; }
    bool Completed() const { return _completed; }

    /// The text of the animation in the queue's lines and warnings: its bare class name.
    virtual std::string ToString() const;

    /// Whether this animation shows again what the other, queued one of its kind, shows. Of the kinds
    /// that are expected once at a time, a second one is reported only when it does; by default any
    /// two of a kind do.
    virtual bool Repeats(const GameAnimation& queued) const
    {
        (void)queued;
        return true;
    }

    /// Begins the visible work; only the queue calls it. The work may complete before this returns.
    void Start(GameViewRefs& refs, CompletionCallback onComplete);
    /// Stops the work where it is; does nothing once the animation has completed or was cancelled.
    void Cancel();

protected:
    /// Starts the visible work; calls Complete when it has ended, possibly at once.
    virtual void Run(GameViewRefs& refs) = 0;
    /// Stops the work or snaps it to its end state. Runs only for an animation that had started.
    virtual void OnCancel() = 0;
    /// The animation's own finishing work, before the queue hears of the completion.
    virtual void OnComplete() = 0;

    /// Reports the end of the work, once.
    void Complete();

private:
    bool _started = false;
    bool _canceled = false;
    bool _completed = false;
    CompletionCallback _onComplete;
};

} // namespace Kavelo
