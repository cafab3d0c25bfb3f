#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Subscription.h"

namespace Kavelo {

/// Keeps its node over the screen's safe area, clear of notches and system bars. The node should
/// hang directly below a scene root or the canvas, which span the whole screen.
class SafeAreaFitter : public Component {
public:
    void Fit();

protected:
    void OnEnable() override;
    void OnDisable() override { _screenChanged.Dispose(); }

private:
    Subscription _screenChanged;
};

} // namespace Kavelo
