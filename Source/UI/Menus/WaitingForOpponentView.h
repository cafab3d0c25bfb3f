#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"
#include "UI/Helpers/MultipleText.h"

#include <string>

namespace Kavelo {

class Animator;

/// The countdown shown while a blitz match waits for its opponent to take the first turn.
class WaitingForOpponentView : public Component {
public:
    /// The animator's bool that shows the countdown.
    static const std::string& IsVisibleKey();

    WaitingForOpponentView(Kavelo::Animator& animator, MultipleText countdown);

    void Show();
    /// The whole seconds left, in decimal.
    void SetTime(int remainingSeconds);
    /// Nothing once the animator is gone.
    void Hide();

    bool IsVisible() const;

private:
    WeakRef<Kavelo::Animator> _animator;
    MultipleText _countdown;
};

} // namespace Kavelo
