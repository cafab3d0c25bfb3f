/*
 * Places its node above or below a bone by matching the bone's x, and switches the animator's Show
 * bool on and off.
 */
#include "UI/Game/FirstMoveIndicator.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Node.h"
#include "Game/Bone.h"
#include "UI/Game/BoneView.h"
#include "UI/Game/BoneViews.h"

namespace Kavelo {

FirstMoveIndicator::FirstMoveIndicator(Animator& animator, Node& content, BoneViews& boneViews)
    : _animator(animator), _content(content), _boneViews(boneViews)
{
}

void FirstMoveIndicator::ShowAtBone(const Bone& bone)
{
    if (auto view = _boneViews.BoneViewForBone(bone)) {
        Vec2 own = Owner().WorldPosition();
        // Only x follows the bone; the indicator keeps its own height. Without a view it shows
        // where it last stood.
        Owner().SetWorldPosition({view->Owner().WorldPosition().x, own.y});
    }
    if (auto animator = _animator.Get())
        animator->SetBool(ShowAnimKey, true);
}

void FirstMoveIndicator::Stop()
{
    auto content = _content.Get();
    auto animator = _animator.Get();
    // While the content is inactive, the bool is left as it was.
    if (content && content->ActiveInHierarchy() && animator)
        animator->SetBool(ShowAnimKey, false);
}

} // namespace Kavelo
