#pragma once

#include "Engine/Input/InputEvent.h"
#include "Engine/Math/Vector.h"

#include <cstdint>
#include <string_view>

namespace Kavelo {

class Node;

/// One pointer gesture as the handlers see it. Positions are canvas units.
struct PointerEventData {
    int64_t Pointer = 0;
    Vec2 Position {};
    Vec2 ScreenPosition {};
    /// Where the gesture began.
    Vec2 PressPosition {};
    /// The movement since the last event of the gesture.
    Vec2 Delta {};
    /// The node whose graphic the press hit.
    Node* PressNode = nullptr;
    bool Dragging = false;
};

// A pointer event goes to the nearest node, from the one that was hit upwards, that has a live
// component handling it. Each kind of event looks for its handler on its own.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& pointer) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& pointer) = 0;
};

/// A press and a release on the same handler without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& pointer) = 0;
};

/// A drag begins once the pointer has moved the drag threshold away from the press.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& pointer) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& pointer) = 0;
};

/// Ends every drag: on release, and when the system takes the pointer away.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& pointer) = 0;
};

/// What a focused text field receives from the keyboard.
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;
    virtual void OnTextInput(const std::string_view text) = 0;
    virtual void OnKey(KeyEvent::Key key) = 0;
    /// The focus went elsewhere.
    virtual void OnFocusLost() = 0;
};

} // namespace Kavelo
