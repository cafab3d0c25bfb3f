/*
 * Shows, hides and updates a countdown, with the animator's bool as the only record of visibility.
 */
#include "UI/Menus/WaitingForOpponentView.h"

#include "Engine/Animation/Animator.h"

namespace Kavelo {

const std::string& WaitingForOpponentView::IsVisibleKey()
{
    static const std::string key = "IsVisible";
    return key;
}

WaitingForOpponentView::WaitingForOpponentView(Kavelo::Animator& animator, MultipleText countdown)
    : _animator(animator), _countdown(std::move(countdown))
{
}

void WaitingForOpponentView::Show()
{
    if (auto animator = _animator.Get())
        animator->SetBool(IsVisibleKey(), true);
}

void WaitingForOpponentView::SetTime(int remainingSeconds)
{
    // Changes the text alone, so 5 becomes "5" whether or not the countdown is visible.
    _countdown.SetText(std::to_string(remainingSeconds));
}

void WaitingForOpponentView::Hide()
{
    if (auto animator = _animator.Get())
        animator->SetBool(IsVisibleKey(), false);
}

bool WaitingForOpponentView::IsVisible() const
{
    auto animator = _animator.Get();
    // Read back from the animator, so the answer is false once the animator is gone.
    return animator && animator->GetBool(IsVisibleKey());
}

} // namespace Kavelo
