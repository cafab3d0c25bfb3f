#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Subscription.h"

namespace Kavelo {

/// Centres each child in the node and shrinks it, never grows it, until it fits: a menu built for a
/// tall phone still shows whole in a landscape window.
class FitInside : public Component {
public:
    void Fit();

protected:
    void OnEnable() override;
    void OnDisable() override { _frame.Dispose(); }

private:
    Subscription _frame;
};

} // namespace Kavelo
