#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Event.h"
#include "Runtime/Subscription.h"

namespace Kavelo {

class Toggle;

/// One toggle of a ToggleGroupController's row, which tells the row its place when it changes.
class ToggleGroupItem : public Component {
public:
    explicit ToggleGroupItem(int id = 0) : Id(id) { }

    /// Raised with (Id, isOn) for every change of the toggle while the item is enabled.
    Event<int, bool> OnValueChanged;
    /// The item's place in its row.
    int Id;

    /// The toggle on the item's node; one is added when the node has none.
    Kavelo::Toggle& Toggle() const { return *_toggle; }

protected:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override { _toggleChanged.Dispose(); }

private:
    Kavelo::Toggle* _toggle = nullptr;
    Subscription _toggleChanged;
};

} // namespace Kavelo
