#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Node.h"
#include "Runtime/Event.h"

namespace Kavelo {

/// A viewport onto a larger content node: dragging moves the content, never so far that the
/// viewport shows anything beyond the content's edges. Content smaller than the viewport stays where
/// its pivot puts it: at the top left for a top-left pivot, in the middle for a centred one. Either
/// direction can be locked, as the board does while it zooms.
class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void SetContent(Node* content);
    Node* Content() const { return _content.Get(); }
    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    bool IsDragging() const { return _dragging; }

    /// Moves the content by an offset in the viewport's space, within the limits.
    void ScrollBy(Vec2 offset);
    /// Puts the content back inside the limits, after it changed size or scale.
    void Clamp();

    /// The content's anchored position after every move.
    Event<Vec2> Scrolled;

    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;

private:
    /// How far the content must move, in the viewport's space, to stand inside the limits.
    Vec2 Correction() const;

    WeakRef<Node> _content;
    bool _horizontal = true;
    bool _vertical = true;
    bool _dragging = false;
};

} // namespace Kavelo
