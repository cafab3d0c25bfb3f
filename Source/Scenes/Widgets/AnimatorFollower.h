#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"

#include <functional>
#include <string>
#include <vector>

namespace Kavelo {

class Animator;

/// Calls an action whenever an animator parameter changes, for the resting looks of a view that its
/// state machine does not move: whose turn it is, which variant's counts show.
class AnimatorFollower : public Component {
public:
    using Action = std::function<void(float value)>;

    explicit AnimatorFollower(Animator& animator) : _animator(animator) { }

    /// The action runs for the parameter's value at the first update, then on every change.
    void Follow(std::string parameter, Action action);

protected:
    void Update() override;

private:
    struct Follower {
        std::string Parameter;
        Action Act;
        float Seen = 0;
        bool Known = false;
    };

    WeakRef<Animator> _animator;
    std::vector<Follower> _followers;
};

} // namespace Kavelo
