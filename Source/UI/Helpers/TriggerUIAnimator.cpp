/*
 * Sets and clears one named animator flag, doing nothing once the animator is gone.
 */
#include "UI/Helpers/TriggerUIAnimator.h"

namespace Kavelo {

void TriggerUIAnimator::Play() const
{
    if (auto animator = _animator.Get())
        animator->SetBool(_triggerName, true);
}

void TriggerUIAnimator::Stop() const
{
    auto content = _content.Get();
    auto animator = _animator.Get();
    if (content && animator && content->ActiveSelf())
        animator->SetBool(_triggerName, false);
}

} // namespace Kavelo
