#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"
#include "Runtime/Event.h"

#include <string>

namespace Kavelo {

/// The base of the small views that an animator shows and hides (the boneyard, badges, banners),
/// which others wait for: it turns the end of the view's show or hide clip into one event.
///
/// The end of a clip is the clip event named FinishedEvent. The view binds it on its animator, so the
/// clip only has to carry that event at its end. A clip without it leaves every waiting queued
/// animation to the queue's time-out, so each clip that someone waits for must raise it;
/// Testing::PlayToEnd checks that a view's clip does.
class AnimatorView : public Component {
public:
    /// The clip event that reports the end of a show or hide animation.
    static constexpr const char* FinishedEvent = "AnimationFinished";

    explicit AnimatorView(std::string showKey = "Show") : _showKey(std::move(showKey)) { }

    /// The view's animator, whose FinishedEvent now calls AnimationFinished.
    void SetAnimator(Kavelo::Animator& animator);
    /// Null until set, and once the animator is destroyed.
    Kavelo::Animator* Animator() const { return _animator.Get(); }
    /// The animator parameter that shows the view.
    const std::string& ShowKey() const { return _showKey; }

    virtual void Show() = 0;
    virtual void Hide() = 0;

    /// The end of the show or hide clip: the view's own reaction first, then the listeners.
    void AnimationFinished();

    /// Raised once for each show or hide animation that has ended.
    Event<> AnimationCompleted;

protected:
    /// The view's own reaction to the end of its animation, before the listeners hear of it.
    virtual void AnimationCompletionHandler() { }

private:
    WeakRef<Kavelo::Animator> _animator;
    std::string _showKey;
};

} // namespace Kavelo
