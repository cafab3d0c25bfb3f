/*
 * Remembers what the bar should show and passes it to the animator while that still exists. The
 * remembered values change even when the animator has gone.
 */
#include "UI/Blitz/BlitzTimerBar.h"

#include "Engine/Animation/Animator.h"

#include <algorithm>

namespace Kavelo {

BlitzTimerBar::BlitzTimerBar(Kavelo::Animator& animator) : _animator(animator)
{
}

void BlitzTimerBar::SetIsShowing(bool showing)
{
    // Both flags start false, so a first call with false writes nothing.
    if (_isShowing == showing)
        return;
    _isShowing = showing;
    if (auto animator = _animator.Get())
        animator->SetBool(ShowKey, showing);
}

void BlitzTimerBar::SetIsWarning(bool warning)
{
    if (_isWarning == warning)
        return;
    _isWarning = warning;
    if (auto animator = _animator.Get())
        animator->SetBool(WarningKey, warning);
}

void BlitzTimerBar::SetFill(float fill)
{
    // A fill of -0.01 is stored and written as 0.
    _fill = std::clamp(fill, 0.0f, 1.0f);
    if (auto animator = _animator.Get())
        animator->SetFloat(FillKey, _fill);
}

} // namespace Kavelo
