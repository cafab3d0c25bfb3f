#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"

#include <string>

namespace Kavelo {

class Animator;

/// Lets a button set a parameter of an animator elsewhere in the scene, such as the page of a menu
/// that the button opens.
class ButtonAnimTrigger final : public Component {
public:
    explicit ButtonAnimTrigger(Animator& animator) : _animator(animator) { }

    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);

private:
    WeakRef<Animator> _animator;
};

} // namespace Kavelo
