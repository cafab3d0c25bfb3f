#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Node.h"
#include "Runtime/Event.h"

namespace Kavelo {

/// A value between a minimum and a maximum, chosen by pressing or dragging along the node from left
/// to right. The handle node moves along with the value and the fill node grows to it.
class Slider : public Component, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler {
public:
    Slider(float min = 0, float max = 1, float value = 0);

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetWholeNumbers(bool whole) { _wholeNumbers = whole; }
    void SetHandle(Node* handle);
    void SetFill(Node* fill);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    Event<float> ValueChanged;

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnBeginDrag(const PointerEventData& pointer) override { OnPointerDown(pointer); }
    void OnDrag(const PointerEventData& pointer) override { OnPointerDown(pointer); }

private:
    float Clamp(float value) const;
    void ShowValue();

    float _min;
    float _max;
    float _value = 0;
    bool _wholeNumbers = false;
    bool _interactable = true;
    WeakRef<Node> _handle;
    WeakRef<Node> _fill;
};

} // namespace Kavelo
