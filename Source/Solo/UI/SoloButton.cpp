/*
 * Fires the tap trigger on the node's animator, which is looked up at the first tap and then kept.
 */
#include "Solo/UI/SoloButton.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Node.h"

namespace Kavelo {

void SoloButton::OnTapped()
{
    if (!_animator)
        _animator = Owner().GetComponent<Animator>();
    if (auto animator = _animator.Get())
        animator->SetTrigger(TappedKey);
}

} // namespace Kavelo
