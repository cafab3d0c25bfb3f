#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"
#include "Runtime/Event.h"

namespace Kavelo {

class BoneView;
class Graphic;

/// The finger's grip on one bone: follows the finger while the bone is dragged and announces the
/// start, moves, end and taps of drags to whoever listens (the touch handler, the hand).
///
/// A bone lying in the player's hand leaves the choice between scrolling the hand and dragging the
/// bone out to the hand's drag handler, which then passes a drag out back to BeginDrag, Drag and
/// EndDrag.
class Draggable : public Component,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler,
                  public IPointerClickHandler {
public:
    static inline Event<Draggable&> OnStartDrag;
    static inline Event<Draggable&> OnDragging;
    static inline Event<Draggable&> OnStopDrag;
    static inline Event<Draggable&> OnTap;

    /// The finger's position in world space.
    Vec2 TouchPosition {};

    /// The graphic that takes the finger for the bone; touch on or off switches it.
    void SetHitTarget(Graphic* target);
    bool TouchEnabled() const { return _touchEnabled; }
    /// Turning touch off forgets a drag in progress without announcing its end.
    void SetTouchEnabled(bool enabled);
    bool IsDragging() const { return _isDragging; }
    void CancelDrag() { _isDragging = false; }
    BoneView* View() const;

    void BeginDrag(const PointerEventData& pointer);
    void Drag(const PointerEventData& pointer);
    void EndDrag(const PointerEventData& pointer);
    void Click(const PointerEventData& pointer);

    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;
    void OnPointerClick(const PointerEventData& pointer) override;

private:
    WeakRef<Graphic> _hitTarget;
    bool _isDragging = false;
    bool _touchEnabled = false;
};

} // namespace Kavelo
