/*
 * Passes a parameter change on to an animator held by weak reference; once that animator is gone,
 * the calls do nothing.
 */
#include "Solo/UI/ButtonAnimTrigger.h"

#include "Engine/Animation/Animator.h"

namespace Kavelo {

void ButtonAnimTrigger::SetBool(const std::string& name, bool value)
{
    if (auto animator = _animator.Get())
        animator->SetBool(name, value);
}

void ButtonAnimTrigger::SetTrigger(const std::string& name)
{
    if (auto animator = _animator.Get())
        animator->SetTrigger(name);
}

} // namespace Kavelo
