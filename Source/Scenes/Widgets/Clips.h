#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Tweens/Ease.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// The building blocks of every scene's clips and state machines, as data: eased keys, tracks, the
/// panels that fade in while their cards grow, and the controllers of views that a bool shows and
/// hides. The controls of a view that leaves stop answering at the first moment of its clip, so that a
/// quick second tap never works a control on its way out.
namespace Kavelo::Clips {

using ClipPtr = std::shared_ptr<const AnimationClip>;

/// Enough points for a curve of a third of a second to read as smooth at sixty frames.
inline constexpr int EaseSteps = 8;

/// Keys of a value eased from one to another between two times, close enough together that the
/// clip's straight lines follow the curve.
template <typename T>
std::vector<Keyframe> Eased(double start, double duration, T from, T to, Ease ease, int steps = EaseSteps);

/// The keys of the first motion, then those of the second.
std::vector<Keyframe> Join(std::vector<Keyframe> first, const std::vector<Keyframe>& second);

AnimationTrack Track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);
/// Whether the node is active, from each time on.
AnimationTrack ActiveTrack(std::string path, std::vector<std::pair<double, bool>> keys);
/// One value held for the whole clip.
AnimationTrack Still(std::string path, AnimatedProperty property, KeyValue value);
/// Whether the controls below the node's canvas group answer taps, from the clip's first moment. A
/// control that does not answer still takes the tap, so that nothing below it answers instead.
AnimationTrack Answers(std::string path, bool answers);

/// A clip of the given tracks and events, played once.
ClipPtr Clip(std::string name, double length, std::vector<AnimationTrack> tracks,
    std::vector<AnimationEvent> events = {});
/// The nodes put away at once.
ClipPtr HiddenPose(std::string name, std::vector<std::string> paths);

/// A panel that fades in over what is below while its card grows into place.
ClipPtr PanelIn(std::string name, const std::string& panel, const std::string& card,
    std::vector<AnimationEvent> events = {});
/// The same backwards, a little quicker; the panel's controls stop answering at once.
ClipPtr PanelOut(std::string name, const std::string& panel, const std::string& card,
    std::vector<AnimationEvent> events = {});

/// The three states of a look that a bool turns on and off: at rest off, turning on (and held at its
/// last moment while on), and turning off, which turns round at once when the bool comes back and
/// rests once it has played to its end.
struct OnOffStates {
    AnimatorState Off;
    AnimatorState On;
    AnimatorState TurningOff;
};
std::shared_ptr<const AnimatorController> OnOff(const std::string& boolName, OnOffStates states);

/// The two motions and the two resting poses of a view that a bool shows and hides.
struct ShowHideClips {
    ClipPtr Show;
    ClipPtr Hide;
    /// Held while shown and while hidden: the last and the first moments of Show.
    ClipPtr Shown;
    ClipPtr Hidden;
};

/// The states Hidden, Showing, Shown and Hiding, moved by a bool. A change of mind halfway turns the
/// motion round at once; only a motion played to its end raises its events.
std::shared_ptr<const AnimatorController> ShowHide(
    const std::string& boolName, ShowHideClips clips, std::vector<AnimatorParameter> extraParameters = {});

/// A view that fades in while it grows and rises a little into place, and fades out the same way; its
/// controls answer only while it is shown or coming in. The content (a child path) is active only while any
/// of it shows. The shown and hidden events are raised at the end of each motion.
struct FadeOptions {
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
ShowHideClips Fade(const FadeOptions& fade);

} // namespace Kavelo::Clips
