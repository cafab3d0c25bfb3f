#pragma once

#include "Engine/Drawing/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tweens/ValueTween.h"

#include <functional>
#include <memory>

namespace Kavelo {

class CanvasGroup;
class Component;
class Node;

// Property tweens of views. Each one plays at once on the stage of its node, ends with its node or
// component, and is stopped with the others on the same node by KillTweens.

/// The anchored position.
std::shared_ptr<ValueTween<Vec2>> TweenPosition(Node& node, Vec2 to, double duration);
std::shared_ptr<ValueTween<Vec2>> TweenScale(Node& node, Vec2 to, double duration);
std::shared_ptr<ValueTween<float>> TweenAlpha(CanvasGroup& group, float to, double duration);

/// Any property of a view: a bone's pips colour, a banner's fill. It counts as a tween of the
/// component's node.
template <typename T>
std::shared_ptr<ValueTween<T>> TweenProperty(
    Component& owner, std::function<T()> get, std::function<void(const T&)> set, T to, double duration);

/// Stops every tween of the node and of its components; with complete they first jump to their end.
void KillTweens(Node& node, bool complete = false);

namespace Detail {
void PlayOn(Component& owner, const std::shared_ptr<Tween>& tween);
const void* TweenTarget(Component& owner);
} // namespace Detail

template <typename T>
std::shared_ptr<ValueTween<T>> TweenProperty(
    Component& owner, std::function<T()> get, std::function<void(const T&)> set, T to, double duration)
{
    auto tween = MakeValueTween<T>(std::move(get), std::move(set), to, duration, Detail::TweenTarget(owner));
    tween->LinkTo(owner.Life());
    Detail::PlayOn(owner, tween);
    return tween;
}

} // namespace Kavelo
