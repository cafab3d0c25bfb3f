/*
 * Writes the scorer's name into a banner and drives its animator with one trigger to show it and
 * another to cut it short.
 */
#include "UI/Menus/LockedRoundModal.h"

namespace Kavelo {

LockedRoundModal::LockedRoundModal(MultipleText name, std::string showKey, std::string hideKey)
    : AnimatorView(std::move(showKey)), _name(std::move(name)), _hideKey(std::move(hideKey))
{
}

void LockedRoundModal::SetWhoScoredName(const std::string& name)
{
    _name.SetText(name);
}

void LockedRoundModal::Show()
{
    auto animator = Animator();
    if (!animator)
        return;
    // A hide trigger still pending from earlier could end the new showing early.
    animator->ResetTrigger(_hideKey);
    animator->SetTrigger(ShowKey());
}

void LockedRoundModal::Hide()
{
    if (auto animator = Animator())
        animator->SetTrigger(_hideKey);
}

} // namespace Kavelo
