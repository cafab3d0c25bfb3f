#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"

namespace Kavelo {

class Animator;

/// One player's blitz clock: a bar that its animator shows, fills and flashes. The view only writes
/// the animator's parameters; how the bar looks at each value is the scene's.
class BlitzTimerBar : public Component {
public:
    static constexpr const char* ShowKey = "show";
    static constexpr const char* WarningKey = "flashing";
    static constexpr const char* FillKey = "fill";

    explicit BlitzTimerBar(Kavelo::Animator& animator);

    bool IsShowing() const { return _isShowing; }
    /// Writes "show" only when the value changes.
    void SetIsShowing(bool showing);
    bool IsWarning() const { return _isWarning; }
    /// Writes "flashing" only when the value changes.
    void SetIsWarning(bool warning);
    float Fill() const { return _fill; }
    /// Clamps to [0, 1] and writes "fill" every time, so the animator always holds the latest share.
    void SetFill(float fill);

private:
    WeakRef<Kavelo::Animator> _animator;
    bool _isShowing = false;
    bool _isWarning = false;
    float _fill = 0;
};

} // namespace Kavelo
