/*
 * Opens and closes a modal by writing one bool on its node's animator. That bool is the only
 * record of the open state, so IsOpen reads it back and answers false without an animator.
 */
#include "Solo/UI/GenericModal.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Node.h"
#include "Services/Audio/AudioHaptics.h"
#include "Solo/SoloLinker.h"

namespace Kavelo {

Animator* GenericModal::ModalAnimator() const
{
    // An empty reference is looked up again on the next call, so an animator added after Start is
    // still found.
    if (!_animator)
        _animator = Owner().GetComponent<Kavelo::Animator>();
    return _animator.Get();
}

void GenericModal::ToggleModal(bool open)
{
    if (auto animator = ModalAnimator())
        animator->SetBool(IsOpenKey, open);
    AudioHaptics::PlayAudio(open ? "maximize_008" : "minimize_008");
}

bool GenericModal::IsOpen() const
{
    auto animator = ModalAnimator();
    return animator && animator->GetBool(IsOpenKey);
}

void GenericModal::OnMultiplayerClicked(std::string_view source)
{
    SoloLinker::OpenMultiplayerUrl(source);
}

} // namespace Kavelo
