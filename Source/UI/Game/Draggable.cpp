/*
 * Turns pointer events on a bone into drag state and static events that carry the bone. The On...
 * handlers first look for an active hand handler above the bone and give it the gesture; otherwise
 * they call BeginDrag, Drag and EndDrag directly. Those act only while touch is enabled, and moves
 * and ends also need a drag in progress.
 */
#include "UI/Game/Draggable.h"

#include "Engine/Graphics/Graphic.h"
#include "Engine/Scene/Node.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/PlayerHandDragHandler.h"

namespace Kavelo {

namespace {

/// The hand's drag handler when the bone lies in the hand.
PlayerHandDragHandler* HandAbove(const Node& node)
{
    Node* parent = node.Parent();
    auto handler = parent ? parent->GetComponentInParent<PlayerHandDragHandler>() : nullptr;
    // A disabled handler counts as no hand, so the bone then drags directly.
    return handler && handler->IsActiveAndEnabled() ? handler : nullptr;
}

} // namespace

void Draggable::SetHitTarget(Graphic* target)
{
    _hitTarget = target;
    // Touch may have been switched before the target was known, so the target takes over the
    // current flag.
    if (target)
        target->SetRaycastTarget(_touchEnabled);
}

void Draggable::SetTouchEnabled(bool enabled)
{
    _touchEnabled = enabled;
    if (auto target = _hitTarget.Get())
        target->SetRaycastTarget(enabled);
    if (!enabled)
        _isDragging = false;
}

BoneView* Draggable::View() const
{
    return Owner().GetComponent<BoneView>();
}

void Draggable::BeginDrag(const PointerEventData& pointer)
{
    if (!_touchEnabled)
        return;
    _isDragging = true;
    // Set before the event is raised, so that listeners read the new position.
    TouchPosition = pointer.Position;
    OnStartDrag.Raise(*this);
}

void Draggable::Drag(const PointerEventData& pointer)
{
    if (!_touchEnabled || !_isDragging)
        return;
    TouchPosition = pointer.Position;
    OnDragging.Raise(*this);
    // A listener may have ended the drag or turned touch off; the bone then stays where it is.
    if (_isDragging && !IsDestroyed())
        Owner().SetWorldPosition(TouchPosition);
}

void Draggable::EndDrag(const PointerEventData&)
{
    if (!_isDragging || !_touchEnabled)
        return;
    // Cleared first, so listeners of OnStopDrag already see IsDragging as false.
    _isDragging = false;
    OnStopDrag.Raise(*this);
}

void Draggable::Click(const PointerEventData&)
{
    if (_touchEnabled)
        OnTap.Raise(*this);
}

void Draggable::OnBeginDrag(const PointerEventData& pointer)
{
    // The hand answers through BeginDrag, not OnBeginDrag, which would send the gesture straight
    // back to it.
    if (auto hand = HandAbove(Owner()))
        hand->OnBeginDrag(pointer);
    else
        BeginDrag(pointer);
}

void Draggable::OnDrag(const PointerEventData& pointer)
{
    if (auto hand = HandAbove(Owner()))
        hand->OnDrag(pointer);
    else
        Drag(pointer);
}

void Draggable::OnEndDrag(const PointerEventData& pointer)
{
    if (auto hand = HandAbove(Owner()))
        hand->OnEndDrag(pointer);
    else
        EndDrag(pointer);
}

void Draggable::OnPointerClick(const PointerEventData& pointer)
{
    // Taps skip the hand's handler, as they need no choice between scrolling and dragging.
    Click(pointer);
}

} // namespace Kavelo
