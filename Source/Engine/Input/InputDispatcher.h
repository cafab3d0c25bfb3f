#pragma once

#include "Engine/Input/InputEvent.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/WeakRef.h"

#include <optional>
#include <vector>

namespace Kavelo {

class Component;
class Stage;

/// Turns the platform's input into pointer and keyboard events of the scene. One pointer at a time
/// plays: a second finger that comes down while the first is held changes nothing, and a cancelled
/// pointer ends its gesture (a drag ends, nothing is clicked).
class InputDispatcher {
public:
    /// How far, in canvas units, a press may slip and still be a tap rather than a drag.
    static constexpr float DragThreshold = 24;

    explicit InputDispatcher(Stage& stage) : _stage(stage) { }

    void Dispatch(const std::vector<InputEvent>& events);
    void Dispatch(const InputEvent& event);

    /// The topmost node whose graphic takes the pointer at a screen position.
    Node* HitTest(Vec2 screenPosition) const;
    bool IsPressed() const { return _gesture.has_value(); }

    /// The component that receives typed text; it implements IKeyboardHandler.
    void SetFocus(Component* component);
    Component* Focus() const { return _focus.Get(); }

private:
    struct Gesture {
        PointerEventData Data;
        WeakRef<Node> Pressed;
        WeakRef<Component> Down;
        WeakRef<Component> Click;
        WeakRef<Component> Drag;
    };

    void Press(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Release(const PointerEvent& event, bool cancelled);

    Stage& _stage;
    std::optional<Gesture> _gesture;
    WeakRef<Component> _focus;
};

} // namespace Kavelo
