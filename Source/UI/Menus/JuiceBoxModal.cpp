#include "UI/Menus/JuiceBoxModal.h"

namespace Kavelo {

JuiceBoxModal::JuiceBoxModal(MultipleText text, std::string showKey, std::string hideKey)
    : AnimatorView(std::move(showKey)), _text(std::move(text)), _hideKey(std::move(hideKey))
{
}

void JuiceBoxModal::UpdateText(const std::string& text)
{
    _text.SetText(text);
}

void JuiceBoxModal::Show(const std::string& message)
{
    UpdateText(message);
    Show();
}

void JuiceBoxModal::Show()
{
    auto animator = Animator();
    if (!animator)
        return;
    // A hide asked for while the banner was away must not cut the new one short.
    animator->ResetTrigger(_hideKey);
    animator->SetTrigger(ShowKey());
}

void JuiceBoxModal::Hide()
{
    if (auto animator = Animator())
        animator->SetTrigger(_hideKey);
}

} // namespace Kavelo
