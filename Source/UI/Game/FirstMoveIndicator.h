#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"

namespace Kavelo {

class Animator;
class Bone;
class BoneViews;
class Node;

/// Points at the bone that must open the round when the player tried another one.
class FirstMoveIndicator : public Component {
public:
    static constexpr const char* ShowAnimKey = "Show";

    FirstMoveIndicator(Animator& animator, Node& content, BoneViews& boneViews);

    void ShowAtBone(const Bone& bone);
    void Stop();

private:
    WeakRef<Animator> _animator;
    WeakRef<Node> _content;
    BoneViews& _boneViews;
};

} // namespace Kavelo
