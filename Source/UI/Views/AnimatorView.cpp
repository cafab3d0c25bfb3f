#include "UI/Views/AnimatorView.h"

namespace Kavelo {

void AnimatorView::SetAnimator(Kavelo::Animator& animator)
{
    if (auto previous = _animator.Get(); previous && previous != &animator)
        previous->SetEventHandler(FinishedEvent, nullptr);
    _animator = animator;
    // The handler reads the view through a reference that goes null with it: the animator may outlive it.
    animator.SetEventHandler(FinishedEvent, [view = WeakRef<AnimatorView>(this)] {
        if (view)
            view->AnimationFinished();
    });
}

void AnimatorView::AnimationFinished()
{
    AnimationCompletionHandler();
    AnimationCompleted.Raise();
}

} // namespace Kavelo
