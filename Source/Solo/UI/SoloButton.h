#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"

namespace Kavelo {

class Animator;

/// A button of the solo menus that answers a tap with a little bounce of its own, played by the
/// animator on its node with the trigger "Tapped".
class SoloButton final : public Component {
public:
    static constexpr const char* TappedKey = "Tapped";

    void OnTapped();

private:
    WeakRef<Animator> _animator;
};

} // namespace Kavelo
