/*
 * Drives an emote's animation through flags on its animator. Init has to come first, as it finds
 * the animator that the other methods set flags on. Show raises one flag and HideIfVisible
 * another; the clip event at the end of the hide then leads to OnHideEnd, which lowers both.
 */
#include "UI/Emotes/EmoteView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Node.h"

namespace Kavelo {

EmoteView::EmoteView(std::string key, std::string displayName)
    : _key(std::move(key)), _displayName(std::move(displayName))
{
}

void EmoteView::Init()
{
    Node& node = Owner();
    node.SetScale(1);
    node.SetRotation(0);
    auto animator = node.GetComponent<Kavelo::Animator>();
    _animator = WeakRef<Kavelo::Animator>(animator);
    if (!animator)
        return;
    // The weak self lets a late clip event pass without effect once the view is gone.
    animator->SetEventHandler(HideEndEvent, [self = WeakRef<EmoteView>(this)] {
        if (self)
            self->OnHideEnd();
    });
}

void EmoteView::Show()
{
    // The newest emote stands in front of one that is still on its way out.
    Owner().SetAsLastSibling();
    Owner().SetActive(true);
    if (auto animator = _animator.Get())
        animator->SetBool(ShowKey, true);
}

void EmoteView::HideIfVisible()
{
    auto animator = _animator.Get();
    // A view on any other clip is left alone, flags and sibling order included.
    if (!animator || animator->CurrentClip() != ShowClip)
        return;
    Owner().SetAsFirstSibling();
    animator->SetBool(HideKey, true);
}

void EmoteView::OnHideEnd()
{
    if (auto animator = _animator.Get()) {
        animator->SetBool(ShowKey, false);
        animator->SetBool(HideKey, false);
    }
}

void EmoteView::SetAsButtonGraphic()
{
    if (auto animator = _animator.Get())
        animator->SetBool(ButtonGraphicKey, true);
}

} // namespace Kavelo
