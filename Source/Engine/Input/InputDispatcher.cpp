/*
 * Routes queued input to scene components. A press hit-tests the stage and stores the handlers it
 * finds in a gesture; later moves and the release go to those handlers, wherever the pointer is by
 * then. Text and keys go to the focused component instead. Targets are held as weak references and
 * checked again at each pointer send, because a handler may change the scene between events.
 */
#include "Engine/Input/InputDispatcher.h"

#include "Engine/Graphics/DrawOrder.h"
#include "Engine/Graphics/Graphic.h"
#include "Engine/Scene/Stage.h"
#include "Runtime/MainLoop.h"

#include <glm/geometric.hpp>

namespace Kavelo {

namespace {

// Walks from the node up through its parents and returns the first live component that implements
// the interface; a null node gives null.
template <typename Handler>
Component* NearestHandler(Node* node)
{
    for (; node; node = node->Parent())
        for (size_t i = 0; i < node->ComponentCount(); ++i) {
            auto& component = node->ComponentAt(i);
            if (component.IsActiveAndEnabled() && dynamic_cast<Handler*>(&component))
                return &component;
        }
    return nullptr;
}

template <typename Handler, typename Call>
void Send(const WeakRef<Component>& target, Call call)
{
    auto component = target.Get();
    if (!component || !component->IsActiveAndEnabled())
        return;
    auto handler = dynamic_cast<Handler*>(component);
    if (!handler)
        return;
    // A throwing handler is reported and the gesture carries on, so OnPointerUp still follows a
    // failed OnEndDrag.
    try {
        call(*handler);
    } catch (...) {
        MainLoop::ReportUnhandled(std::current_exception(), "a pointer handler");
    }
}

} // namespace

void InputDispatcher::Dispatch(const std::vector<InputEvent>& events)
{
    for (const auto& event : events)
        Dispatch(event);
}

void InputDispatcher::Dispatch(const InputEvent& event)
{
    if (auto pointer = std::get_if<PointerEvent>(&event)) {
        switch (pointer->Kind) {
        case PointerEvent::Phase::Down:
            Press(*pointer);
            break;
        case PointerEvent::Phase::Move:
            Move(*pointer);
            break;
        case PointerEvent::Phase::Up:
            Release(*pointer, false);
            break;
        case PointerEvent::Phase::Cancel:
            Release(*pointer, true);
            break;
        }
        return;
    }
    auto focused = dynamic_cast<IKeyboardHandler*>(_focus.Get());
    if (!focused || !_focus->IsActiveAndEnabled())
        return;
    if (auto text = std::get_if<TextInputEvent>(&event))
        focused->OnTextInput(text->Text);
    else if (auto key = std::get_if<KeyEvent>(&event))
        focused->OnKey(key->Pressed);
}

Node* InputDispatcher::HitTest(Vec2 screenPosition) const
{
    auto graphics = CollectGraphics(_stage);
    Vec2 canvas = _stage.ScreenToCanvas(screenPosition);
    // The list is walked from its end, where the topmost graphic is. The clip is tested in screen
    // pixels, the graphic itself in its node's local space.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if (!it->BlocksRaycasts || !it->Drawn->RaycastTarget())
            continue;
        if (it->Clip && !it->Clip->Contains(screenPosition))
            continue;
        if (it->Drawn->Hits(it->World.Inverse().Apply(canvas)))
            return &it->Drawn->Owner();
    }
    return nullptr;
}

void InputDispatcher::SetFocus(Component* component)
{
    auto previous = _focus.Get();
    if (previous == component)
        return;
    // The new focus is in place before the old handler hears of the loss, so a call to Focus()
    // from there returns the new component.
    _focus = WeakRef<Component>(component);
    if (auto handler = dynamic_cast<IKeyboardHandler*>(previous))
        handler->OnFocusLost();
}

void InputDispatcher::Press(const PointerEvent& event)
{
    if (_gesture)
        return;
    Node* hit = HitTest(event.Position);
    Gesture gesture;
    gesture.Data.Pointer = event.Pointer;
    gesture.Data.ScreenPosition = event.Position;
    gesture.Data.Position = gesture.Data.PressPosition = _stage.ScreenToCanvas(event.Position);
    gesture.Data.PressNode = hit;
    gesture.Pressed = WeakRef<Node>(hit);
    // Separate searches let a button take the click while an ancestor, such as a scrolling list,
    // takes the drag.
    gesture.Down = NearestHandler<IPointerDownHandler>(hit);
    gesture.Click = NearestHandler<IPointerClickHandler>(hit);
    gesture.Drag = NearestHandler<IDragHandler>(hit);
    if (!gesture.Drag)
        gesture.Drag = NearestHandler<IBeginDragHandler>(hit);
    // A press anywhere else takes the focus away from a text field.
    if (_focus && _focus.Get() != gesture.Click.Get())
        SetFocus(nullptr);
    // Stored before the send, so IsPressed() is already true inside OnPointerDown.
    _gesture = gesture;
    Send<IPointerDownHandler>(_gesture->Down, [&](auto& handler) { handler.OnPointerDown(_gesture->Data); });
}

void InputDispatcher::Move(const PointerEvent& event)
{
    if (!_gesture || _gesture->Data.Pointer != event.Pointer)
        return;
    auto& data = _gesture->Data;
    // Resolved again from the weak reference, so handlers do not get a stale pointer to a node
    // that has gone.
    data.PressNode = _gesture->Pressed.Get();
    Vec2 position = _stage.ScreenToCanvas(event.Position);
    data.Delta = position - data.Position;
    data.Position = position;
    data.ScreenPosition = event.Position;
    if (!data.Dragging) {
        // Position advances below the threshold too, so the first Delta covers just the last step.
        // A press at x 100 that moves to 110 and then 130 begins its drag on the second move, with
        // a Delta of 20.
        if (!_gesture->Drag || glm::length(position - data.PressPosition) < DragThreshold)
            return;
        data.Dragging = true;
        Send<IBeginDragHandler>(_gesture->Drag, [&](auto& handler) { handler.OnBeginDrag(data); });
        // OnBeginDrag may have ended the gesture, and data refers into it.
        if (!_gesture)
            return;
    }
    Send<IDragHandler>(_gesture->Drag, [&](auto& handler) { handler.OnDrag(data); });
}

void InputDispatcher::Release(const PointerEvent& event, bool cancelled)
{
    if (!_gesture || _gesture->Data.Pointer != event.Pointer)
        return;
    // The gesture is copied and cleared before any handler runs, so handlers see no press and may
    // start a new one. The order is end of drag, pointer up, click.
    Gesture gesture = *_gesture;
    _gesture.reset();
    auto& data = gesture.Data;
    data.PressNode = gesture.Pressed.Get();
    Vec2 position = _stage.ScreenToCanvas(event.Position);
    // A cancelled pointer keeps the last position and delta known from its moves.
    if (!cancelled) {
        data.Delta = position - data.Position;
        data.Position = position;
        data.ScreenPosition = event.Position;
    }
    if (data.Dragging)
        Send<IEndDragHandler>(gesture.Drag, [&](auto& handler) { handler.OnEndDrag(data); });
    Send<IPointerUpHandler>(gesture.Down, [&](auto& handler) { handler.OnPointerUp(data); });
    if (cancelled || data.Dragging || !gesture.Click)
        return;
    // A click needs the release over the handler that the press found.
    Node* hit = HitTest(event.Position);
    if (NearestHandler<IPointerClickHandler>(hit) == gesture.Click.Get())
        Send<IPointerClickHandler>(gesture.Click, [&](auto& handler) { handler.OnPointerClick(data); });
}

} // namespace Kavelo
