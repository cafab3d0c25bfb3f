/*
 * Shows and hides the panel through a single animator bool, which IsShowing reads back; without an
 * animator nothing happens and IsShowing is false.
 */
#include "UI/Game/BoneyardView.h"

namespace Kavelo {

void BoneyardView::Show()
{
    if (auto animator = Animator())
        animator->SetBool(ShowKey(), true);
}

void BoneyardView::Hide()
{
    if (auto animator = Animator())
        animator->SetBool(ShowKey(), false);
}

bool BoneyardView::IsShowing() const
{
    auto animator = Animator();
    return animator && animator->GetBool(ShowKey());
}

} // namespace Kavelo
