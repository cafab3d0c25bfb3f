#include "UI/Game/BoneHighlightUIAnimator.h"

#include "Engine/Animation/Animator.h"

namespace Kavelo {

BoneHighlightUIAnimator::BoneHighlightUIAnimator(
    std::string stateName, std::string showStateName, std::string idleState)
    : _stateName(std::move(stateName)), _showStateName(std::move(showStateName)),
      _idleState(std::move(idleState))
{
}

void BoneHighlightUIAnimator::SetAnimator(Animator* animator)
{
    _animator = animator;
    if (animator)
        animator->SetEventHandler(FinishedEvent, [this] { AnimationCompleted(); });
}

void BoneHighlightUIAnimator::Play(Type type, std::function<void()> completion)
{
    _stateCompletion = std::move(completion);
    if (auto animator = _animator.Get()) {
        animator->SetInteger(_stateName, int(type));
        animator->SetTrigger(_showStateName);
    }
}

void BoneHighlightUIAnimator::Stop()
{
    // Back to the resting state rather than frozen mid-glow, so that a stopped highlight leaves no
    // lit half behind and the next one plays from the start.
    if (auto animator = _animator.Get()) {
        animator->ResetTrigger(_showStateName);
        animator->Play(_idleState);
    }
    RunCompletion();
}

void BoneHighlightUIAnimator::AnimationCompleted()
{
    RunCompletion();
}

void BoneHighlightUIAnimator::RunCompletion()
{
    // Cleared before it runs: the completion may start the next highlight.
    auto completion = std::move(_stateCompletion);
    _stateCompletion = nullptr;
    if (completion)
        completion();
}

} // namespace Kavelo
