#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"
#include "Runtime/Event.h"
#include "Runtime/Subscription.h"
#include "UI/Helpers/ToggleGroupItem.h"

#include <vector>

namespace Kavelo {

class ToggleGroup;

/// Turns a row of toggles into one choice by index, as the haptics level or the pip theme.
class ToggleGroupController : public Component {
public:
    /// The row in order; a missing item is reported and left out.
    explicit ToggleGroupController(std::vector<WeakRef<ToggleGroupItem>> items = {})
        : _items(std::move(items))
    {
    }

    /// The index of the toggle that was switched on.
    Event<int> OnValueChanged;
    /// The same choice, for the scene's own bindings; raised after OnValueChanged.
    Event<int> OnValueSelected;

    /// Shows a choice without reporting it: the toggle at the index on, every other off. The index
    /// equal to the number of toggles switches all off; any other index outside the row changes nothing.
    void SetValueWithoutNotify(int index);
    /// Makes the row from every toggle among the node's children, in hierarchy order, each with an
    /// item whose Id is its place.
    void ResetToggleItems();

    const std::vector<WeakRef<ToggleGroupItem>>& Items() const { return _items; }
    Kavelo::ToggleGroup& ToggleGroup() const { return *_group; }

protected:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override { _itemChanges.Dispose(); }

private:
    void SetUpItems();
    void ItemChanged(int id, bool isOn);

    std::vector<WeakRef<ToggleGroupItem>> _items;
    Kavelo::ToggleGroup* _group = nullptr;
    Disposables _itemChanges;
};

} // namespace Kavelo
