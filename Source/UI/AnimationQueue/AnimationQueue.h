#pragma once

#include "Runtime/Clock.h"
#include "Runtime/Event.h"
#include "Runtime/Subscription.h"
#include "UI/AnimationQueue/GameAnimation.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kavelo {

class GameViewRefs;

/// The scene's one queue of animations: plays them strictly one after another, each until it reports
/// completion, and starts at most one a frame. It announces the start and the end of every run of
/// animations, so that touches, the controller and the trackers can wait for the table to rest.
///
/// An animation that has not completed after 15 seconds of game time is cancelled with a warning, so
/// that a clip event that never comes costs the player a pause, not the game.
///
/// It advances in the update phase of every frame of the current main loop while it exists, and
/// cancels whatever is left when it goes.
class AnimationQueue {
public:
    /// A run of animations began: the table is moving.
    inline static Event<> OnQueueStarted;
    /// The queue drained: the table is at rest.
    inline static Event<> OnQueueCompleted;

    /// The longest an animation may play, in game time.
    static constexpr Seconds AnimationTimeout {15};
    /// More waiting animations than this means that something queues without end.
    static constexpr size_t MaxQueuedAnimations = 200;

    explicit AnimationQueue(GameViewRefs& gameViewRefs);
    ~AnimationQueue();
    AnimationQueue(const AnimationQueue&) = delete;
    AnimationQueue& operator=(const AnimationQueue&) = delete;

    /// Queues an animation; never refuses one.
    void Add(std::shared_ptr<GameAnimation> animation);
    /// Cancels the playing animation and every waiting one.
    void CancelAll();

    bool IsPlaying() const { return _isPlaying; }
    /// The waiting animations; the playing one is not among them.
    size_t Count() const { return _animations.size(); }
    const GameAnimation* CurrentAnimation() const { return _current.get(); }

    /// Writes the queue's debug lines to the console.
    void SetLogging(bool log) { _log = log; }
    /// In step mode the queue advances only one frame for each Trigger.
    void SetStepMode(bool pause) { _pause = pause; }
    void Trigger() { _trigger = true; }
    /// Writes the playing and the waiting animations as one debug line.
    void LogInfo() const;

private:
    void Update();
    void StartNextAnimation();
    void AnimationCompleted(GameAnimation& animation);
    void CancelOnTimeout();
    std::string QueuedNames() const;
    void Log(const std::string& message) const;

    GameViewRefs& _gameViewRefs;
    bool _log = false;
    bool _pause = false;
    bool _trigger = false;
    bool _isPlaying = false;
    std::deque<std::shared_ptr<GameAnimation>> _animations;
    std::shared_ptr<GameAnimation> _current;
    /// When the playing animation started, in game time; empty while no guard is armed.
    std::optional<Seconds> _startedAt;
    /// Animations that ended during the last frame: they may still be on the stack that reported it.
    std::vector<std::shared_ptr<GameAnimation>> _ended;
    Subscription _frame;
};

} // namespace Kavelo
