/*
 * Turns timings, paths and event names into animation clips, and joins those clips into state
 * machines driven by a bool. Eased samples a curve into keys, the track helpers tie keys to a
 * node's property, and Clip freezes tracks and events into shared, constant data. PanelIn,
 * PanelOut and Fade build on these for whole views. OnOff and ShowHide then decide when each clip
 * plays: a condition on the bool may cut a motion short, while a transition without one waits for
 * the clip's end.
 */
#include "Scenes/Widgets/Clips.h"

#include "Engine/Tweens/ValueTween.h"
#include "Scenes/Theme/Theme.h"

namespace Kavelo::Clips {

namespace {

using Test = AnimatorCondition::Test;

const Vec2 EnterScale {Theme::PanelEnterScale, Theme::PanelEnterScale};
const Vec2 FullScale {1, 1};

/// The few keys of a short fade: most of the way is covered early (or late), the rest settles.
constexpr int FadeSteps = 4;

} // namespace

// Both ends get a key, so there is one key more than steps: a start of 1, a duration of 0.5 and 4
// steps give 1, 1.125, 1.25, 1.375 and 1.5. Steps must be at least 1, as zero would divide zero by
// zero.
template <typename T>
std::vector<Keyframe> Eased(double start, double duration, T from, T to, Ease ease, int steps)
{
    std::vector<Keyframe> keys;
    for (int step = 0; step <= steps; ++step) {
        const float t = float(step) / float(steps);
        keys.push_back({start + duration * t, Interpolate(from, to, Evaluate(ease, t))});
    }
    return keys;
}

// The template's body is in this file, so other files can link only to the types named here; a new
// type needs its own line.
template std::vector<Keyframe> Eased<float>(double, double, float, float, Ease, int);
template std::vector<Keyframe> Eased<Vec2>(double, double, Vec2, Vec2, Ease, int);

// Times are not shifted: the second motion must already start where the first ends or later. If
// both have a key at the shared moment, both keys stay.
std::vector<Keyframe> Join(std::vector<Keyframe> first, const std::vector<Keyframe>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

AnimationTrack Track(std::string path, AnimatedProperty property, std::vector<Keyframe> keys)
{
    return {std::move(path), property, std::move(keys)};
}

AnimationTrack ActiveTrack(std::string path, std::vector<std::pair<double, bool>> keys)
{
    std::vector<Keyframe> frames;
    for (const auto& [time, active] : keys)
        frames.push_back({time, active});
    return Track(std::move(path), AnimatedProperty::Active, std::move(frames));
}

AnimationTrack Still(std::string path, AnimatedProperty property, KeyValue value)
{
    return Track(std::move(path), property, {{0, value}});
}

AnimationTrack Answers(std::string path, bool answers)
{
    return Still(std::move(path), AnimatedProperty::Interactable, answers);
}

// The clip is constant once made, so several states can hold the same one without changing it for
// each other.
ClipPtr Clip(
    std::string name, double length, std::vector<AnimationTrack> tracks, std::vector<AnimationEvent> events)
{
    return std::make_shared<const AnimationClip>(
        AnimationClip {std::move(name), length, false, std::move(tracks), std::move(events)});
}

// The clip has no length; its single key at 0 puts each node away.
ClipPtr HiddenPose(std::string name, std::vector<std::string> paths)
{
    std::vector<AnimationTrack> tracks;
    for (auto& path : paths)
        tracks.push_back(ActiveTrack(std::move(path), {{0, false}}));
    return Clip(std::move(name), 0, std::move(tracks));
}

// The panel is made active at 0, together with the first key of its fade. Alpha is set on the
// panel and scale on the card, so a scrim on the panel keeps its full size while the card grows.
ClipPtr PanelIn(
    std::string name, const std::string& panel, const std::string& card, std::vector<AnimationEvent> events)
{
    const double in = Theme::PanelDuration;
    return Clip(std::move(name), in,
        {
            ActiveTrack(panel, {{0, true}}),
            Answers(panel, true),
            Track(panel, AnimatedProperty::Alpha, Eased(0, in, 0.0f, 1.0f, Ease::OutCubic)),
            Track(card, AnimatedProperty::Scale, Eased(0, in, EnterScale, FullScale, Ease::OutBack)),
        },
        std::move(events));
}

// The panel stays active until the last moment, or the fade would never be seen. The card ends at
// the scale from which PanelIn starts.
ClipPtr PanelOut(
    std::string name, const std::string& panel, const std::string& card, std::vector<AnimationEvent> events)
{
    const double out = Theme::BannerDuration;
    return Clip(std::move(name), out,
        {
            ActiveTrack(panel, {{0, true}, {out, false}}),
            Answers(panel, false),
            Track(panel, AnimatedProperty::Alpha, Eased(0, out, 1.0f, 0.0f, Ease::InCubic)),
            Track(card, AnimatedProperty::Scale, Eased(0, out, FullScale, EnterScale, Ease::InCubic)),
        },
        std::move(events));
}

std::shared_ptr<const AnimatorController> OnOff(const std::string& boolName, OnOffStates states)
{
    // The names are copied first because the states are moved into the controller before the
    // transitions are written.
    const std::string off = states.Off.Name;
    const std::string on = states.On.Name;
    const std::string turningOff = states.TurningOff.Name;
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{boolName, ParameterType::Bool}};
    controller->States = {std::move(states.Off), std::move(states.On), std::move(states.TurningOff)};
    // If the bool goes off and comes back while the look is turning off, the third transition
    // returns to On at once; otherwise the fourth waits for the clip's end.
    controller->Transitions = {
        {off, on, {{boolName, Test::If}}, {}},
        {on, turningOff, {{boolName, Test::IfNot}}, {}},
        {turningOff, on, {{boolName, Test::If}}, {}},
        {turningOff, off, {}, 1.0},
    };
    return controller;
}

std::shared_ptr<const AnimatorController> ShowHide(
    const std::string& boolName, ShowHideClips clips, std::vector<AnimatorParameter> extraParameters)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters.push_back({boolName, ParameterType::Bool, 0});
    for (auto& parameter : extraParameters)
        controller->Parameters.push_back(std::move(parameter));
    controller->States = {
        {"Hidden", clips.Hidden}, {"Showing", clips.Show}, {"Shown", clips.Shown}, {"Hiding", clips.Hide}};
    const AnimatorCondition on {boolName, Test::If};
    const AnimatorCondition off {boolName, Test::IfNot};
    // The transitions at 1.0 have no condition and wait for the motion's end. If the bool goes on
    // and then off halfway through the show, the path is Hidden, Showing, Hiding, Hidden, and
    // Shown is never entered.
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

ShowHideClips Fade(const FadeOptions& fade)
{
    // A rise of {0, 40} starts the view at {0, -40} and brings it to {0, 0}, which is also where
    // the shown pose holds it.
    const Vec2 low = -fade.Rise;
    const Vec2 place {0, 0};
    const Vec2 small {fade.GrowFrom, fade.GrowFrom};
    const Vec2 full {1, 1};
    // A resting pose sets every property that the motions move, so it holds the whole look by
    // itself.
    auto tracksAt = [&](float alpha, Vec2 position, Vec2 scale, bool active) {
        std::vector<AnimationTrack> tracks {
            Still("", AnimatedProperty::Alpha, alpha),
            Still("", AnimatedProperty::Position, position),
            Still("", AnimatedProperty::Scale, scale),
            Answers("", active),
        };
        if (!fade.Content.empty())
            tracks.push_back(ActiveTrack(fade.Content, {{0, active}}));
        return tracks;
    };

    const double in = fade.ShowTime;
    const double out = fade.HideTime;
    std::vector<AnimationTrack> show {
        Track("", AnimatedProperty::Alpha, Eased(0, in, 0.0f, 1.0f, Ease::OutCubic, FadeSteps)),
        Track("", AnimatedProperty::Position, Eased(0, in, low, place, Ease::OutCubic, FadeSteps)),
        Track("", AnimatedProperty::Scale, Eased(0, in, small, full, Ease::OutCubic, FadeSteps)),
        Answers("", true),
    };
    std::vector<AnimationTrack> hide {
        Track("", AnimatedProperty::Alpha, Eased(0, out, 1.0f, 0.0f, Ease::InCubic, FadeSteps)),
        Track("", AnimatedProperty::Position, Eased(0, out, place, low, Ease::InCubic, FadeSteps)),
        Track("", AnimatedProperty::Scale, Eased(0, out, full, small, Ease::InCubic, FadeSteps)),
        Answers("", false),
    };
    // The content is switched on as the show begins, but off only when the hide has ended, so that
    // it is there to fade.
    if (!fade.Content.empty()) {
        show.push_back(ActiveTrack(fade.Content, {{0, true}}));
        hide.push_back(ActiveTrack(fade.Content, {{0, true}, {out, false}}));
    }
    // An empty name adds no event. With a show of 0.3 seconds the start event stands at 0 and the
    // shown event at 0.3, so a show turned round at 0.1 never reaches the second.
    std::vector<AnimationEvent> showEvents;
    std::vector<AnimationEvent> hideEvents;
    if (!fade.StartEvent.empty())
        showEvents.push_back({0, fade.StartEvent});
    if (!fade.ShownEvent.empty())
        showEvents.push_back({in, fade.ShownEvent});
    if (!fade.HiddenEvent.empty())
        hideEvents.push_back({out, fade.HiddenEvent});

    // Each pose repeats the alpha, position and scale at the end of the motion that leads to it,
    // so the view does not jump on arriving.
    return {
        .Show = Clip("Show", in, std::move(show), std::move(showEvents)),
        .Hide = Clip("Hide", out, std::move(hide), std::move(hideEvents)),
        .Shown = Clip("Shown", 0, tracksAt(1, place, full, true)),
        .Hidden = Clip("Hidden", 0, tracksAt(0, low, small, false)),
    };
}

} // namespace Kavelo::Clips
