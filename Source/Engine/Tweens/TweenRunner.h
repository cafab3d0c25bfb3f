#pragma once

#include "Engine/Tweens/Tween.h"

#include <memory>
#include <vector>

namespace Kavelo {

/// Plays tweens: every frame's tweens phase moves each of them on by the frame's game time.
class TweenRunner {
public:
    /// Starts playing from the beginning of the tween's delay; a tween already playing goes on.
    void Play(const std::shared_ptr<Tween>& tween);
    /// Moves every playing tween on; what completes hands over to its next.
    void Step(double deltaSeconds);
    /// Kills every tween on the target (a node, a component, whatever the tween was made for).
    void KillTweensOf(const void* target, bool complete = false);
    void KillAll();
    size_t PlayingCount() const;

private:
    std::vector<std::shared_ptr<Tween>> _playing;
};

} // namespace Kavelo
