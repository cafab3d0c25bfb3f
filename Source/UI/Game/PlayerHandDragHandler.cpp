/*
 * Sorts each gesture on the hand into a scroll or a bone drag and forwards it accordingly.
 * OnBeginDrag resets the direction, and Decide runs on every move until it has settled on one,
 * which then holds for the rest of the gesture. Scrolls go to PlayersHand, bone drags to the
 * Draggable found under the finger's starting point.
 */
#include "UI/Game/PlayerHandDragHandler.h"

#include "Engine/Scene/Node.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/Draggable.h"
#include "UI/Game/GameLayout.h"
#include "UI/Game/PlayersHand.h"

#include <cmath>

namespace Kavelo {

PlayerHandDragHandler::PlayerHandDragHandler(PlayersHand& playersHand) : _playersHand(playersHand)
{
}

float PlayerHandDragHandler::StartDragDistance() const
{
    // A fifth of a bone's width in the hand: 0.2 * 129.6 = 25.92 units.
    return 0.2f * GameLayout::ScaledBoneWidth(GameLayout::BoneViewScale::GoodGuyHand);
}

void PlayerHandDragHandler::SetIsDragOutEnabled(bool enabled)
{
    if (enabled == _isDragOutEnabled)
        return;
    _isDragOutEnabled = enabled;
    if (!enabled) {
        if (auto dragged = _draggingBoneView.Get())
            dragged->EndDrag({});
        // The direction stays vertical, so the rest of this gesture moves nothing and doesn't turn
        // into a scroll.
        _draggingBoneView = nullptr;
    }
}

void PlayerHandDragHandler::OnBeginDrag(const PointerEventData& pointer)
{
    // A second gesture can't take over while a bone is being dragged.
    if (_draggingBoneView)
        return;
    _dragDirection = DragDirection::None;
    _dragStartWorldPos = pointer.PressPosition;
    _dragStartScreenPos = pointer.PressPosition;
    Decide(pointer);
}

void PlayerHandDragHandler::Decide(const PointerEventData& pointer)
{
    if (_dragDirection != DragDirection::None)
        return;
    if (!_playersHand.CanScroll()) {
        StartVertical(pointer);
        return;
    }
    if (!_isDragOutEnabled) {
        _dragDirection = DragDirection::Horizontally;
        _playersHand.OnBeginDrag();
        return;
    }
    // Measured in the hand's own space, so that its scale and rotation don't affect the threshold
    // or the choice of axis.
    Vec2 moved = Owner().WorldTransform().Inverse().ApplyVector(pointer.Position - _dragStartWorldPos);
    if (std::hypot(moved.x, moved.y) < StartDragDistance())
        return;
    // A tie scrolls: a move of (20, 20) is about 28.3 long, past the threshold, but y isn't
    // greater than x.
    if (std::abs(moved.y) > std::abs(moved.x)) {
        StartVertical(pointer);
    } else {
        _dragDirection = DragDirection::Horizontally;
        _playersHand.OnBeginDrag();
    }
}

void PlayerHandDragHandler::StartVertical(const PointerEventData& pointer)
{
    _dragDirection = DragDirection::Vertically;
    // Looks under the starting point, since the finger may have left the bone by the time the
    // direction is settled. If no bone lies there, the gesture drags nothing.
    _draggingBoneView = BoneUnder(_dragStartScreenPos);
    if (auto dragged = _draggingBoneView.Get())
        dragged->BeginDrag(pointer);
}

Draggable* PlayerHandDragHandler::BoneUnder(Vec2 worldPosition) const
{
    for (auto view : Owner().GetComponentsInChildren<BoneView>(true)) {
        const Node& node = view->Owner();
        if (node.LocalRect().Contains(node.WorldToLocal(worldPosition)))
            return view->Draggable();
    }
    return nullptr;
}

void PlayerHandDragHandler::OnDrag(const PointerEventData& pointer)
{
    Decide(pointer);
    if (_dragDirection == DragDirection::Horizontally)
        _playersHand.OnDrag(pointer);
    else if (_dragDirection == DragDirection::Vertically)
        if (auto dragged = _draggingBoneView.Get())
            dragged->Drag(pointer);
}

void PlayerHandDragHandler::OnEndDrag(const PointerEventData& pointer)
{
    if (_dragDirection == DragDirection::Horizontally)
        _playersHand.OnEndDrag();
    else if (_dragDirection == DragDirection::Vertically)
        if (auto dragged = _draggingBoneView.Get())
            dragged->EndDrag(pointer);
    // The direction is kept until the next OnBeginDrag, because OnPointerDown uses it to tell that
    // the last gesture was a scroll.
    _draggingBoneView = nullptr;
}

void PlayerHandDragHandler::OnPointerDown(const PointerEventData&)
{
    if (_dragDirection == DragDirection::Horizontally && !_playersHand.IsScrolling())
        _playersHand.OnTapDown();
}

} // namespace Kavelo
