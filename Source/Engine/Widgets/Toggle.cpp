/*
 * Keeps an on/off state, its mark node and the membership in a group in step. A click or SetIsOn
 * stores the state, updates the mark, tells the listeners and then has the group switch the others
 * off through the same SetIsOn. Toggle and group hold plain pointers to each other, so whichever
 * is destroyed first clears the other's.
 */
#include "Engine/Widgets/Toggle.h"

#include "Engine/Widgets/Interactable.h"
#include "Engine/Widgets/ToggleGroup.h"

#include <algorithm>
#include <utility>

namespace Kavelo {

Toggle::~Toggle()
{
    SetGroup(nullptr);
}

void Toggle::SetIsOn(bool isOn)
{
    if (isOn == _isOn)
        return;
    SetIsOnWithoutNotify(isOn);
    ValueChanged.Raise(isOn);
    if (isOn && _group)
        _group->TurnedOn(*this);
}

void Toggle::SetIsOnWithoutNotify(bool isOn)
{
    _isOn = isOn;
    ShowMark();
}

void Toggle::SetMark(Node* mark)
{
    _mark = WeakRef<Node>(mark);
    ShowMark();
}

void Toggle::ShowMark()
{
    if (auto mark = _mark.Get())
        mark->SetActive(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    // The old group is left before the new one is joined; joining while on switches the new
    // group's others off.
    if (_group)
        _group->Unregister(*this);
    _group = group;
    if (_group) {
        _group->Register(*this);
        if (_isOn)
            _group->TurnedOn(*this);
    }
}

void Toggle::OnPointerClick(const PointerEventData&)
{
    if (!_interactable || !IsActiveAndEnabled() || !GroupsAllowInteraction(Owner()))
        return;
    if (_isOn && _group && !_group->AllowSwitchOff())
        return;
    SetIsOn(!_isOn);
}

ToggleGroup::~ToggleGroup()
{
    OnDestroy();
}

void ToggleGroup::OnDestroy()
{
    for (auto toggle : std::exchange(_toggles, {}))
        toggle->_group = nullptr;
}

void ToggleGroup::Register(Toggle& toggle)
{
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end())
        _toggles.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle)
{
    std::erase(_toggles, &toggle);
}

void ToggleGroup::TurnedOn(Toggle& toggle)
{
    // A copy, because listeners run inside SetIsOn and may join or leave the group, which would
    // upset the loop.
    auto others = _toggles;
    for (auto other : others)
        if (other != &toggle && other->IsOn())
            other->SetIsOn(false);
}

Toggle* ToggleGroup::ActiveToggle() const
{
    for (auto toggle : _toggles)
        if (toggle->IsOn())
            return toggle;
    return nullptr;
}

} // namespace Kavelo
