#include "UI/AnimationQueue/PauseAnimation.h"

namespace Kavelo {

void PauseAnimation::Run(GameViewRefs&)
{
    _tasks.Start(CompleteAfter(this, _pauseTime));
}

Task<> PauseAnimation::CompleteAfter(PauseAnimation* animation, Seconds pauseTime)
{
    co_await Delay(pauseTime); // in game time, so the pause holds while the game is paused
    animation->Complete();
}

} // namespace Kavelo
