/*
 * Drives a component's callbacks from its state. Changes of the enabled flag and of the node's
 * activity meet in RefreshLive, which calls OnEnable or OnDisable when the combined state flips.
 * EndLife runs the last callbacks, and Destroy then moves the object out of its node.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Node.h"
#include "Engine/Scene/Stage.h"

#include <algorithm>

namespace Kavelo {

Stage* Component::GetStage() const
{
    return _owner ? _owner->GetStage() : nullptr;
}

void Component::SetEnabled(bool enabled)
{
    if (enabled == _enabled)
        return;
    _enabled = enabled;
    RefreshLive();
    MarkDirty();
}

void Component::RefreshLive()
{
    bool live = _enabled && _owner && _owner->ActiveInHierarchy() && !IsDestroyed();
    if (live == _isLive)
        return;
    _isLive = live;
    if (live)
        OnEnable();
    else
        OnDisable();
}

void Component::RunStart()
{
    if (_started)
        return;
    // Set first, so a Start that throws is not tried again next frame.
    _started = true;
    Start();
}

void Component::EndLife()
{
    if (IsDestroyed())
        return;
    if (_isLive) {
        // Cleared first, so an OnDisable that calls SetEnabled(false) does not run twice.
        _isLive = false;
        OnDisable();
    }
    OnDestroy();
    _life.End();
}

void Component::Destroy()
{
    if (IsDestroyed() || !_owner)
        return;
    EndLife();
    MarkDirty();
    auto& components = _owner->_components;
    auto it =
        std::find_if(components.begin(), components.end(), [this](const auto& c) { return c.get() == this; });
    if (it == components.end())
        return;
    auto self = std::move(*it);
    components.erase(it);
    if (auto stage = _owner->GetStage())
        stage->Bury(std::move(self));
}

void Component::MarkDirty() const
{
    if (_owner)
        _owner->MarkDirty();
}

} // namespace Kavelo
