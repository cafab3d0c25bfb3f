/*
 * Builds tweens that read and write a bone view through lambdas holding it by reference, so each
 * is linked to the view's life and must not outlast it. They are created under the view's owner
 * node, the same node whose tweens ResetBoneView kills before it places the bone. Nothing here
 * keeps a tween: the caller holds the returned pointer or puts it in a sequence.
 */
#include "UI/Animations/BoneTweens.h"

#include "Engine/Scene/Node.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Tweens/PropertyTweens.h"
#include "Engine/Tweens/ValueTween.h"
#include "Runtime/Errors.h"
#include "UI/Game/BoneView.h"

namespace Kavelo {

namespace {

template <typename T>
std::shared_ptr<Tween> BoneTween(BoneView& view, std::function<T()> get, std::function<void(const T&)> set,
    T to, double duration, Ease ease)
{
    auto tween = MakeValueTween<T>(std::move(get), std::move(set), to, duration, &view.Owner());
    tween->LinkTo(view.Life());
    tween->SetEase(ease);
    return tween;
}

} // namespace

std::shared_ptr<Tween> TweenBonePosition(BoneView& view, Vec2 to, double duration, Ease ease)
{
    return BoneTween<Vec2>(
        view, [&view] { return view.Position(); }, [&view](const Vec2& v) { view.SetPosition(v); }, to,
        duration, ease);
}

std::shared_ptr<Tween> TweenBoneScale(BoneView& view, float to, double duration, Ease ease)
{
    return BoneTween<float>(
        view, [&view] { return view.Scale(); }, [&view](const float& v) { view.SetScale(v); }, to, duration,
        ease);
}

std::shared_ptr<Tween> TweenBoneRotation(BoneView& view, float from, float to, double duration, Ease ease)
{
    // The start is the caller's value, not one read from the view: from 270 to 360 the tween
    // covers 90, whatever rotation the bone has.
    auto tween = MakeValueTween<float>([from] { return from; },
        [&view](const float& v) { view.SetRotation(v); }, to, duration, &view.Owner());
    tween->From(from);
    tween->LinkTo(view.Life());
    tween->SetEase(ease);
    return tween;
}

std::shared_ptr<Tween> TweenBonePipsColor(BoneView& view, float to, double duration, Ease ease)
{
    return BoneTween<float>(
        view, [&view] { return view.PipsColor(); }, [&view](const float& v) { view.SetPipsColor(v); }, to,
        duration, ease);
}

std::shared_ptr<Tween> TweenBoneAlpha(BoneView& view, float to, double duration, Ease ease)
{
    return BoneTween<float>(
        view, [&view] { return view.Alpha(); }, [&view](const float& v) { view.SetAlpha(v); }, to, duration,
        ease);
}

std::shared_ptr<TweenSequence> SequenceOn(Node& node)
{
    // Tested first because the sequence is created on the stage's own tweens.
    if (!node.GetStage())
        throw InvalidOperationException("A node off the stage cannot be animated: " + node.Name());
    return TweenSequence::Create(node.GetStage()->Tweens());
}

void KillAll(std::vector<std::shared_ptr<Tween>>& tweens)
{
    // Killing may run nothing of ours, but take the list first so that no callback sees it half-emptied.
    auto killed = std::move(tweens);
    tweens.clear();
    // The local list owns the tweens until the loop ends, even if the caller held no other pointer
    // to them.
    for (auto& tween : killed)
        tween->Kill();
}

void ResetBoneView(BoneView& view, Node& defaultBoneParent)
{
    // Running tweens go first, or one could write its own values over those set below.
    KillTweens(view.Owner());
    view.UpdateToParentPosition(defaultBoneParent, true);
    // Comes after the change of parent, since an anchored position counts from the parent.
    view.Owner().SetAnchoredPosition({0, 0});
    view.SetOrientation(Orientation::TopUp);
    view.SetScale(1);
}

} // namespace Kavelo
