#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"

#include <functional>
#include <string>

namespace Kavelo {

class Animator;

/// Plays the glow over one half of a bone, or over the whole of a double, and reports when it has
/// ended or was stopped.
class BoneHighlightUIAnimator : public Component {
public:
    enum class Type { None = 0, Top = 1, Bottom = 2, Double = 3 };

    /// The name of the clip event that ends a highlight.
    static constexpr const char* FinishedEvent = "HighlightFinished";

    /// stateName names the integer parameter that picks the half, showStateName the trigger that
    /// plays it, idleState the state in which no glow shows.
    BoneHighlightUIAnimator(
        std::string stateName = "State", std::string showStateName = "Show", std::string idleState = "Idle");

    void SetAnimator(Animator* animator);
    void Play(Type type, std::function<void()> completion);
    /// Takes the glow away at once; the pending completion runs.
    void Stop();
    /// The end of the highlight's clip.
    void AnimationCompleted();

private:
    void RunCompletion();

    WeakRef<Animator> _animator;
    std::string _stateName;
    std::string _showStateName;
    std::string _idleState;
    std::function<void()> _stateCompletion;
};

} // namespace Kavelo
