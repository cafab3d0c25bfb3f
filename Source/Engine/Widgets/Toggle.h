#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Node.h"
#include "Runtime/Event.h"

namespace Kavelo {

class ToggleGroup;

/// A control that is on or off; a click flips it. Its mark node shows while it is on. In a group,
/// turning one on turns the others off.
class Toggle : public Component, public IPointerClickHandler {
public:
    explicit Toggle(bool isOn = false) : _isOn(isOn) { }
    ~Toggle() override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    /// Changes the value and the mark without telling anyone.
    void SetIsOnWithoutNotify(bool isOn);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void SetMark(Node* mark);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return _group; }

    Event<bool> ValueChanged;

    void OnPointerClick(const PointerEventData& pointer) override;

protected:
    void OnCreated() override { ShowMark(); }
    void OnDestroy() override { SetGroup(nullptr); }

private:
    friend class ToggleGroup;
    void ShowMark();

    bool _isOn;
    bool _interactable = true;
    WeakRef<Node> _mark;
    ToggleGroup* _group = nullptr;
};

} // namespace Kavelo
