#include "UI/AnimationQueue/GameAnimation.h"

#include "Runtime/TypeName.h"
#include "Tools/Diagnostics/Remote.h"

#include <utility>

namespace Kavelo {

std::string GameAnimation::ToString() const
{
    return TypeNameOfObject(*this);
}

void GameAnimation::Start(GameViewRefs& refs, CompletionCallback onComplete)
{
    _started = true;
    _onComplete = std::move(onComplete);
    Run(refs);
}

void GameAnimation::Cancel()
{
    if (_completed || _canceled)
        return;
    _canceled = true;
    _onComplete = nullptr;
    if (_started)
        OnCancel();
}

void GameAnimation::Complete()
{
    if (_canceled)
        return;
    // The queue moves on when it hears of a completion; a second report would skip an animation.
    if (_completed) {
        Remote::Log(*this, "Completed twice", "");
        return;
    }
    _completed = true;
    if (!_started)
        Remote::Log(*this, "Completed without starting", "");
    OnComplete();
    // The callback is dropped before it runs: the queue may let go of this animation from inside it.
    if (auto onComplete = std::exchange(_onComplete, nullptr))
        onComplete(*this);
}

} // namespace Kavelo
