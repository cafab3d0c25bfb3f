/*
 * Builds value tweens around getters and setters of a node or canvas group and hands them to the
 * runner of the node's stage. Each tween carries the node's address as its target, which is how
 * KillTweens finds it again. Starting a tween needs a stage and throws without one, while killing
 * off the stage does nothing.
 */
#include "Engine/Tweens/PropertyTweens.h"

#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Scene/Stage.h"
#include "Runtime/Errors.h"

namespace Kavelo {

namespace {

TweenRunner& RunnerOf(Node& node)
{
    if (!node.GetStage())
        throw InvalidOperationException("A node off the stage cannot be tweened: " + node.Name());
    return node.GetStage()->Tweens();
}

template <typename T>
std::shared_ptr<ValueTween<T>> OnNode(
    Node& node, std::function<T()> get, std::function<void(const T&)> set, T to, double duration)
{
    auto tween = MakeValueTween<T>(std::move(get), std::move(set), to, duration, &node);
    // The getter and setter hold the node by reference, so the tween is linked to the node's life
    // before it can play.
    tween->LinkTo(node.Life());
    RunnerOf(node).Play(tween);
    return tween;
}

} // namespace

std::shared_ptr<ValueTween<Vec2>> TweenPosition(Node& node, Vec2 to, double duration)
{
    return OnNode<Vec2>(
        node, [&node] { return node.AnchoredPosition(); },
        [&node](const Vec2& v) { node.SetAnchoredPosition(v); }, to, duration);
}

std::shared_ptr<ValueTween<Vec2>> TweenScale(Node& node, Vec2 to, double duration)
{
    return OnNode<Vec2>(
        node, [&node] { return node.Scale(); }, [&node](const Vec2& v) { node.SetScale(v); }, to, duration);
}

std::shared_ptr<ValueTween<float>> TweenAlpha(CanvasGroup& group, float to, double duration)
{
    // Linked to the group's own life, yet targeted at its node, so KillTweens on the node stops it
    // too.
    return TweenProperty<float>(
        group, [&group] { return group.Alpha(); }, [&group](const float& v) { group.SetAlpha(v); }, to,
        duration);
}

void KillTweens(Node& node, bool complete)
{
    if (node.GetStage())
        node.GetStage()->Tweens().KillTweensOf(&node, complete);
}

namespace Detail {
void PlayOn(Component& owner, const std::shared_ptr<Tween>& tween)
{
    RunnerOf(owner.Owner()).Play(tween);
}
const void* TweenTarget(Component& owner)
{
    return &owner.Owner();
}
} // namespace Detail

} // namespace Kavelo
