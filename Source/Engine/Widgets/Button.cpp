/*
 * Shrinks the node on an accepted press and raises Clicked on a click, provided the button, its
 * node and the canvas groups above allow it. Release, disabling and loss of interactability all
 * end the press through one method.
 */
#include "Engine/Widgets/Button.h"

#include "Engine/Widgets/Interactable.h"

namespace Kavelo {

void Button::SetInteractable(bool interactable)
{
    _interactable = interactable;
    if (!interactable)
        Release();
}

bool Button::CanAct() const
{
    return _interactable && IsActiveAndEnabled() && GroupsAllowInteraction(Owner());
}

void Button::OnPointerDown(const PointerEventData&)
{
    if (!CanAct() || _pressed)
        return;
    _pressed = true;
    Owner().SetScale(Owner().Scale() * PressedScale);
}

void Button::OnPointerUp(const PointerEventData&)
{
    Release();
}

void Button::Release()
{
    if (!_pressed)
        return;
    _pressed = false;
    // Divides instead of restoring a saved scale, so the pressed flag must allow this once per
    // press.
    Owner().SetScale(Owner().Scale() / PressedScale);
}

void Button::OnPointerClick(const PointerEventData&)
{
    if (CanAct())
        Clicked.Raise();
}

void Button::OnDisable()
{
    Release();
}

} // namespace Kavelo
