#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Tweens/Ease.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/TweenSequence.h"

#include <memory>
#include <vector>

namespace Kavelo {

class BoneView;
class Node;

// The value tweens that the table's animations place in their sequences. Each moves one property of a
// bone view, counts as a tween of the bone's node and ends with it.

std::shared_ptr<Tween> TweenBonePosition(BoneView& view, Vec2 to, double duration, Ease ease);
std::shared_ptr<Tween> TweenBoneScale(BoneView& view, float to, double duration, Ease ease);
std::shared_ptr<Tween> TweenBoneRotation(BoneView& view, float from, float to, double duration, Ease ease);
std::shared_ptr<Tween> TweenBonePipsColor(BoneView& view, float to, double duration, Ease ease);
std::shared_ptr<Tween> TweenBoneAlpha(BoneView& view, float to, double duration, Ease ease);

/// A new sequence on the stage of the node; whether it plays by itself follows the default.
std::shared_ptr<TweenSequence> SequenceOn(Node& node);

/// Stops the tweens without completing them and forgets them; the bones stay where they are.
void KillAll(std::vector<std::shared_ptr<Tween>>& tweens);

/// Puts a bone back at the dealer's spot under the default bone parent, as a fresh game has it.
void ResetBoneView(BoneView& view, Node& defaultBoneParent);

} // namespace Kavelo
