/*
 * Keeps a value inside a range and mirrors it on two optional nodes. A press or drag becomes a
 * share of the node's width, then a value; SetValue clamps it, redraws through ShowValue and
 * raises ValueChanged if it differs.
 */
#include "Engine/Widgets/Slider.h"

#include "Engine/Widgets/Interactable.h"

#include <algorithm>
#include <cmath>

namespace Kavelo {

// A maximum below the minimum is raised to it: (5, 2, 3) gives the range 5 to 5 and the value 5.
Slider::Slider(float min, float max, float value) : _min(min), _max(std::max(min, max))
{
    _value = Clamp(value);
}

float Slider::Clamp(float value) const
{
    value = std::clamp(value, _min, _max);
    return _wholeNumbers ? std::round(value) : value;
}

float Slider::NormalizedValue() const
{
    // In a range of 2 to 10 the value 4 gives 0.25; an empty range gives 0 instead of dividing by
    // zero.
    return _max > _min ? (_value - _min) / (_max - _min) : 0;
}

void Slider::SetValue(float value)
{
    float clamped = Clamp(value);
    // Compared after clamping, so dragging on past an end raises nothing more.
    if (clamped == _value)
        return;
    SetValueWithoutNotify(clamped);
    ValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value)
{
    _value = Clamp(value);
    ShowValue();
}

void Slider::SetHandle(Node* handle)
{
    _handle = WeakRef<Node>(handle);
    ShowValue();
}

void Slider::SetFill(Node* fill)
{
    _fill = WeakRef<Node>(fill);
    ShowValue();
}

void Slider::ShowValue()
{
    float share = NormalizedValue();
    if (auto handle = _handle.Get()) {
        handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
        handle->SetAnchoredPosition({0, handle->AnchoredPosition().y});
    }
    if (auto fill = _fill.Get())
        fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEventData& pointer)
{
    if (!_interactable || !IsActiveAndEnabled() || !GroupsAllowInteraction(Owner()))
        return;
    Rect rect = Owner().LocalRect();
    if (rect.Width <= 0)
        return;
    Vec2 local = Owner().WorldToLocal(pointer.Position);
    float share = std::clamp((local.x - rect.X) / rect.Width, 0.0f, 1.0f);
    SetValue(_min + share * (_max - _min));
}

} // namespace Kavelo
