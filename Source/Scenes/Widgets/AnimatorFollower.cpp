/*
 * Polls an animator's float parameters on each update and hands a changed value to the action
 * registered for it.
 */
#include "Scenes/Widgets/AnimatorFollower.h"

#include "Engine/Animation/Animator.h"

namespace Kavelo {

void AnimatorFollower::Follow(std::string parameter, Action action)
{
    _followers.push_back({std::move(parameter), std::move(action)});
}

void AnimatorFollower::Update()
{
    auto animator = _animator.Get();
    if (!animator)
        return;
    for (auto& follower : _followers) {
        const float value = animator->GetFloat(follower.Parameter);
        // Known forces the first call even when the parameter starts at 0, which equals Seen's
        // default.
        if (follower.Known && value == follower.Seen)
            continue;
        follower.Known = true;
        follower.Seen = value;
        follower.Act(value);
    }
}

} // namespace Kavelo
