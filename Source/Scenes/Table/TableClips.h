#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/WeakRef.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kavelo {

class Animator;

/// The table's animator state machines, as data. Each clip that a view waits for carries that view's
/// end event at its last moment.
namespace TableClips {

/// A clip of the given tracks and events.
std::shared_ptr<const AnimationClip> Clip(std::string name, double length, std::vector<AnimationTrack> tracks,
    std::vector<AnimationEvent> events = {});

/// The two motions and the two resting poses of a view that a bool shows and hides.
struct ShowHideClips {
    std::shared_ptr<const AnimationClip> Show;
    std::shared_ptr<const AnimationClip> Hide;
    /// Held while shown and while hidden: the last and the first moments of Show.
    std::shared_ptr<const AnimationClip> Shown;
    std::shared_ptr<const AnimationClip> Hidden;
};

/// The states Hidden, Showing, Shown and Hiding, moved by a bool. A change of mind halfway turns the
/// motion round at once; only a motion played to its end raises its events.
std::shared_ptr<const AnimatorController> ShowHide(
    const std::string& boolName, ShowHideClips clips, std::vector<AnimatorParameter> extraParameters = {});

/// A panel that fades in while it grows and rises a little into place, and fades out the same way.
/// The content (a child path) is active only while any of it shows. endEvent, when given, is raised
/// at the end of both motions; the shown and hidden events at the end of each.
struct FadeSpec {
    std::string Content {};
    double ShowTime = 0.3;
    double HideTime = 0.25;
    Vec2 Rise {0, 0};
    float GrowFrom = 1;
    std::string ShownEvent {};
    std::string HiddenEvent {};
    /// Raised just after the show begins: a cue.
    std::string StartEvent {};
};
ShowHideClips Fade(const FadeSpec& spec);

} // namespace TableClips

/// Calls an action whenever an animator parameter changes, for the resting looks of a view that its
/// state machine does not move: whose turn it is, which variant's counts show.
class AnimatorFollower : public Component {
public:
    using Action = std::function<void(float value)>;

    explicit AnimatorFollower(Animator& animator) : _animator(animator) { }

    /// The action runs for the parameter's value at the first update, then on every change.
    void Follow(std::string parameter, Action action);

protected:
    void Update() override;

private:
    struct Follower {
        std::string Parameter;
        Action Act;
        float Seen = 0;
        bool Known = false;
    };

    WeakRef<Animator> _animator;
    std::vector<Follower> _followers;
};

} // namespace Kavelo
