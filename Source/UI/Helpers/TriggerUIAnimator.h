#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/WeakRef.h"

#include <string>

namespace Kavelo {

/// Switches an animator flag from the scene's own events: a button's press plays a panel's
/// animation, its release stops it.
class TriggerUIAnimator {
public:
    TriggerUIAnimator(Animator& animator, Node& content, std::string triggerName)
        : _animator(animator), _content(content), _triggerName(std::move(triggerName))
    {
    }

    /// Sets the flag.
    void Play() const;
    /// Clears the flag, but only while the content is itself active: hidden content has nothing to stop.
    void Stop() const;

private:
    WeakRef<Animator> _animator;
    WeakRef<Node> _content;
    std::string _triggerName;
};

} // namespace Kavelo
