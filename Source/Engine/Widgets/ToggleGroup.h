#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Kavelo {

class Toggle;

/// At most one of its toggles is on. With AllowSwitchOff false, clicking the one that is on leaves
/// it on.
class ToggleGroup : public Component {
public:
    ~ToggleGroup() override;

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    const std::vector<Toggle*>& Toggles() const { return _toggles; }
    /// The first toggle that is on, or null.
    Toggle* ActiveToggle() const;

protected:
    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// Turns the others off, telling each.
    void TurnedOn(Toggle& toggle);

    std::vector<Toggle*> _toggles;
    bool _allowSwitchOff = false;
};

} // namespace Kavelo
