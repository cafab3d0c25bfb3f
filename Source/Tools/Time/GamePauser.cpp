#include "Tools/Time/GamePauser.h"

#include "Runtime/MainLoop.h"

namespace Kavelo {

// The time scale is set before the sound service hears of it, so that a failing sound service cannot
// leave the game running while it is out of focus.

void GamePauser::Pause()
{
    if (auto* loop = MainLoop::TryCurrent())
        loop->SetTimeScale(0);
    SoundPaused.Raise(true);
}

void GamePauser::Resume()
{
    if (auto* loop = MainLoop::TryCurrent())
        loop->SetTimeScale(1);
    SoundPaused.Raise(false);
}

} // namespace Kavelo
