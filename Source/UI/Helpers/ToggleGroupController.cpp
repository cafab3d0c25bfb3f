/*
 * Puts the items' toggles into one group, found or added on the node, and reports the Id of the
 * one switched on. OnCreated sets up the group, which SetUpItems needs, and OnEnable listens to
 * the items until the controller is disabled.
 */
#include "UI/Helpers/ToggleGroupController.h"

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Toggle.h"
#include "Engine/Widgets/ToggleGroup.h"
#include "Runtime/Console.h"

namespace Kavelo {

void ToggleGroupController::OnCreated()
{
    _group = Owner().GetComponent<Kavelo::ToggleGroup>();
    if (!_group)
        _group = &Owner().AddComponent<Kavelo::ToggleGroup>();
    SetUpItems();
}

void ToggleGroupController::SetUpItems()
{
    for (const auto& item : _items) {
        if (!item) {
            Console::Log("null toggle item");
            continue;
        }
        item->Toggle().SetGroup(_group);
    }
}

void ToggleGroupController::OnEnable()
{
    // ResetToggleItems also calls this while enabled; without the disposal, items kept in the row
    // would report each choice twice.
    _itemChanges.Dispose();
    for (const auto& item : _items)
        if (item)
            _itemChanges.Add(
                item->OnValueChanged.Subscribe([this](int id, bool isOn) { ItemChanged(id, isOn); }));
}

void ToggleGroupController::ItemChanged(int id, bool isOn)
{
    // Switching one on switches the previous one off: only the new choice counts.
    if (!isOn)
        return;
    OnValueChanged.Raise(id);
    OnValueSelected.Raise(id);
}

void ToggleGroupController::SetValueWithoutNotify(int index)
{
    if (index < 0 || index > int(_items.size()))
        return;
    // Goes by position in the row, whereas ItemChanged reports the item's Id; the two agree after
    // ResetToggleItems.
    for (size_t position = 0; position < _items.size(); ++position)
        if (auto item = _items[position].Get())
            item->Toggle().SetIsOnWithoutNotify(int(position) == index);
}

void ToggleGroupController::ResetToggleItems()
{
    std::vector<WeakRef<ToggleGroupItem>> items;
    for (auto toggle : Owner().GetComponentsInChildren<Kavelo::Toggle>(true)) {
        auto item = toggle->Owner().GetComponent<ToggleGroupItem>();
        if (!item)
            item = &toggle->Owner().AddComponent<ToggleGroupItem>();
        // Taken before the item is appended, so the first gets 0. Items from an earlier row are
        // renumbered too.
        item->Id = int(items.size());
        items.emplace_back(item);
    }
    _items = std::move(items);
    SetUpItems();
    // A disabled controller subscribes to the new row when it is next enabled.
    if (IsActiveAndEnabled())
        OnEnable();
}

} // namespace Kavelo
