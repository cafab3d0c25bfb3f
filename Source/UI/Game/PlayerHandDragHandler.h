#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"

namespace Kavelo {

class Draggable;
class PlayersHand;

/// Decides what one gesture on the hand means: mostly sideways scrolls the row, mostly upwards drags
/// a bone out of it. A hand that fits the screen has nothing to scroll, so every gesture drags.
class PlayerHandDragHandler : public Component,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler,
                              public IPointerDownHandler {
public:
    enum class DragDirection { Vertically = 0, Horizontally = 1, None = 2 };

    explicit PlayerHandDragHandler(PlayersHand& playersHand);

    bool IsDragOutEnabled() const { return _isDragOutEnabled; }
    /// Turning it off ends the drag of a bone in progress.
    void SetIsDragOutEnabled(bool enabled);
    DragDirection Direction() const { return _dragDirection; }
    Draggable* DraggingBone() const { return _draggingBoneView.Get(); }

    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;
    void OnPointerDown(const PointerEventData& pointer) override;

private:
    void Decide(const PointerEventData& pointer);
    void StartVertical(const PointerEventData& pointer);
    Draggable* BoneUnder(Vec2 worldPosition) const;
    float StartDragDistance() const;

    PlayersHand& _playersHand;
    bool _isDragOutEnabled = false;
    WeakRef<Draggable> _draggingBoneView;
    DragDirection _dragDirection = DragDirection::None;
    Vec2 _dragStartWorldPos {};
    Vec2 _dragStartScreenPos {};
};

} // namespace Kavelo
