/*
 * Builds animation clips and show/hide state machines as plain data, and calls actions when
 * animator parameters change. Fade turns a spec into two motions and two resting poses, which
 * ShowHide places in four states joined by transitions on one bool. The poses repeat the end
 * values of the motions, so a change to one must be made in the other or the view jumps between
 * states. AnimatorFollower works apart from this, polling its animator on each update.
 */
#include "Scenes/Table/TableClips.h"

#include "Engine/Animation/Animator.h"

namespace Kavelo {

namespace TableClips {

std::shared_ptr<const AnimationClip> Clip(
    std::string name, double length, std::vector<AnimationTrack> tracks, std::vector<AnimationEvent> events)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = std::move(name);
    clip->Length = length;
    clip->Tracks = std::move(tracks);
    clip->Events = std::move(events);
    return clip;
}

std::shared_ptr<const AnimatorController> ShowHide(
    const std::string& boolName, ShowHideClips clips, std::vector<AnimatorParameter> extraParameters)
{
    using Test = AnimatorCondition::Test;
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters.push_back({boolName, ParameterType::Bool, 0});
    for (auto& parameter : extraParameters)
        controller->Parameters.push_back(std::move(parameter));
    controller->States = {
        {"Hidden", clips.Hidden}, {"Showing", clips.Show}, {"Shown", clips.Shown}, {"Hiding", clips.Hide}};
    const AnimatorCondition on {boolName, Test::If};
    const AnimatorCondition off {boolName, Test::IfNot};
    // Transitions with a condition carry no exit time, so the bool can turn a motion round midway.
    // Those without a condition wait for the clip's end at 1.0 and lead into the resting state.
    controller->Transitions = {
        {"Hidden", "Showing", {on}, std::nullopt},
        {"Showing", "Hiding", {off}, std::nullopt},
        {"Showing", "Shown", {}, 1.0},
        {"Shown", "Hiding", {off}, std::nullopt},
        {"Hiding", "Showing", {on}, std::nullopt},
        {"Hiding", "Hidden", {}, 1.0},
    };
    return controller;
}

namespace {

/// An ease out of five keys: most of the way is covered early, the rest settles.
template <typename T>
std::vector<Keyframe> EaseOut(T from, T to, double length)
{
    std::vector<Keyframe> keys;
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        // The cubic covers about 58% of the way at a quarter of the time and 87.5% at half.
        const double eased = 1 - (1 - t) * (1 - t) * (1 - t);
        keys.push_back({t * length, KeyValue(T(from + (to - from) * float(eased)))});
    }
    return keys;
}

// The mirror of EaseOut, slow at first: about 2% of the way at a quarter of the time and 12.5% at
// half. Hiding with it retraces the showing curve backwards.
template <typename T>
std::vector<Keyframe> EaseIn(T from, T to, double length)
{
    std::vector<Keyframe> keys;
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const double eased = t * t * t;
        keys.push_back({t * length, KeyValue(T(from + (to - from) * float(eased)))});
    }
    return keys;
}

} // namespace

ShowHideClips Fade(const FadeSpec& spec)
{
    // The motion starts displaced by the opposite of Rise and ends at zero: a Rise of {0, 40}
    // begins at {0, -40}.
    const Vec2 low = -spec.Rise;
    const Vec2 place {0, 0};
    const Vec2 small {spec.GrowFrom, spec.GrowFrom};
    const Vec2 full {1, 1};
    // A resting pose needs one key per track at time 0, as nothing moves in it. The content's
    // track is added only when a path is given.
    auto tracksAt = [&](float alpha, Vec2 position, Vec2 scale, bool active) {
        std::vector<AnimationTrack> tracks {
            {"", AnimatedProperty::Alpha, {{0, alpha}}},
            {"", AnimatedProperty::Position, {{0, position}}},
            {"", AnimatedProperty::Scale, {{0, scale}}},
        };
        if (!spec.Content.empty())
            tracks.push_back({spec.Content, AnimatedProperty::Active, {{0, active}}});
        return tracks;
    };

    std::vector<AnimationTrack> show {
        {"", AnimatedProperty::Alpha, EaseOut(0.0f, 1.0f, spec.ShowTime)},
        {"", AnimatedProperty::Position, EaseOut(low, place, spec.ShowTime)},
        {"", AnimatedProperty::Scale, EaseOut(small, full, spec.ShowTime)},
    };
    std::vector<AnimationTrack> hide {
        {"", AnimatedProperty::Alpha, EaseIn(1.0f, 0.0f, spec.HideTime)},
        {"", AnimatedProperty::Position, EaseIn(place, low, spec.HideTime)},
        {"", AnimatedProperty::Scale, EaseIn(full, small, spec.HideTime)},
    };
    if (!spec.Content.empty()) {
        show.push_back({spec.Content, AnimatedProperty::Active, {{0, true}}});
        // The content stays active through the whole fade and goes off at its last key; switching
        // it off at 0 would make it vanish before the fade is seen.
        hide.push_back({spec.Content, AnimatedProperty::Active, {{0, true}, {spec.HideTime, false}}});
    }
    std::vector<AnimationEvent> showEvents;
    std::vector<AnimationEvent> hideEvents;
    // An empty name adds no event. With the default times, the shown event falls at 0.3 and the
    // hidden one at 0.25, the last moment of each clip.
    if (!spec.StartEvent.empty())
        showEvents.push_back({0, spec.StartEvent});
    if (!spec.ShownEvent.empty())
        showEvents.push_back({spec.ShowTime, spec.ShownEvent});
    if (!spec.HiddenEvent.empty())
        hideEvents.push_back({spec.HideTime, spec.HiddenEvent});

    return {
        .Show = Clip("Show", spec.ShowTime, std::move(show), std::move(showEvents)),
        .Hide = Clip("Hide", spec.HideTime, std::move(hide), std::move(hideEvents)),
        .Shown = Clip("Shown", 0, tracksAt(1, place, full, true)),
        .Hidden = Clip("Hidden", 0, tracksAt(0, low, small, false)),
    };
}

} // namespace TableClips

void AnimatorFollower::Follow(std::string parameter, Action action)
{
    _followers.push_back({std::move(parameter), std::move(action)});
}

void AnimatorFollower::Update()
{
    auto animator = _animator.Get();
    if (!animator)
        return;
    for (auto& follower : _followers) {
        const float value = animator->GetFloat(follower.Parameter);
        // Seen starts at 0, so Known is what lets the first update report a parameter whose value
        // is 0. After that, only a differing value gets through.
        if (follower.Known && value == follower.Seen)
            continue;
        follower.Known = true;
        // The value is stored before the action runs, so the next update compares against what
        // this call was given.
        follower.Seen = value;
        follower.Act(value);
    }
}

} // namespace Kavelo
