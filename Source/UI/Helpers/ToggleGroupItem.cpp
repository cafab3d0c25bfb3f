/*
 * Passes its toggle's changes on with the item's Id, which is read at each change, so renumbering
 * needs no new subscription.
 */
#include "UI/Helpers/ToggleGroupItem.h"

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Toggle.h"

namespace Kavelo {

void ToggleGroupItem::OnCreated()
{
    _toggle = Owner().GetComponent<Kavelo::Toggle>();
    if (!_toggle)
        _toggle = &Owner().AddComponent<Kavelo::Toggle>();
}

void ToggleGroupItem::OnEnable()
{
    _toggleChanged = _toggle->ValueChanged.Subscribe([this](bool isOn) { OnValueChanged.Raise(Id, isOn); });
}

} // namespace Kavelo
