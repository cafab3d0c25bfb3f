#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Event.h"

namespace Kavelo {

/// A control that is clicked. It answers a press at once by shrinking its node a little, and
/// springs back on release.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    static constexpr float PressedScale = 0.95f;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _pressed; }

    Event<> Clicked;

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnPointerClick(const PointerEventData& pointer) override;

protected:
    void OnDisable() override;

private:
    bool CanAct() const;
    void Release();

    bool _interactable = true;
    bool _pressed = false;
};

} // namespace Kavelo
