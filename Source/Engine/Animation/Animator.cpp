/*
 * Runs a state machine over animation clips: in each step it tests transitions, fires the clip
 * events that the elapsed time passes, poses the nodes and tests transitions again. The parameter
 * setters only write floats into a shared map, which the conditions read at the next Advance.
 * Entering a state sets the clock to 0 and marks the state as just entered, so that events at time
 * 0 are not missed. Event handlers run in the middle of Advance and may switch state or destroy
 * the animator, so both are checked after each call.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Scene/Node.h"
#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Kavelo {

namespace {
// Frame times are differences of clock readings, so a clip's end may be missed by a rounding error.
constexpr double Tolerance = 1e-6;
} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : _controller(std::move(controller))
{
    for (const auto& parameter : _controller->Parameters)
        _values[parameter.Name] = parameter.Default;
    if (!_controller->States.empty())
        Enter(_controller->States.front());
}

void Animator::OnEnable()
{
    if (auto loop = MainLoop::TryCurrent())
        _frame =
            loop->OnFrame(FramePhase::Animators, [this, loop] { Advance(loop->GameDeltaTime().count()); });
}

void Animator::OnDisable()
{
    // Only the frame callback ends here; state, clock and parameters stay, so enabling again
    // carries on from the same point.
    _frame.Dispose();
}

// ---- Parameters ----

float& Animator::Value(const std::string& name)
{
    auto found = _values.find(name);
    if (found != _values.end())
        return found->second;
    Console::Warning("Parameter '" + name + "' does not exist.");
    // An unknown name gets a shared throwaway slot, so setters can write through the reference
    // without adding a parameter.
    static float ignored;
    ignored = 0;
    return ignored;
}

float Animator::ValueOf(const std::string& name) const
{
    auto found = _values.find(name);
    return found == _values.end() ? 0 : found->second;
}

void Animator::SetBool(const std::string& name, bool value)
{
    Value(name) = value ? 1 : 0;
}

void Animator::SetInteger(const std::string& name, int value)
{
    Value(name) = float(value);
}

void Animator::SetFloat(const std::string& name, float value)
{
    Value(name) = value;
}

void Animator::SetTrigger(const std::string& name)
{
    Value(name) = 1;
}

void Animator::ResetTrigger(const std::string& name)
{
    Value(name) = 0;
}

bool Animator::GetBool(const std::string& name) const
{
    return ValueOf(name) != 0;
}

int Animator::GetInteger(const std::string& name) const
{
    return int(ValueOf(name));
}

float Animator::GetFloat(const std::string& name) const
{
    return ValueOf(name);
}

void Animator::SetEventHandler(const std::string& name, std::function<void()> handler)
{
    _handlers[name] = std::move(handler);
}

// ---- States ----

double Animator::NormalizedTime() const
{
    // Without a clip of positive length a state counts as played to its end, so an exit time of 1
    // is met at once.
    if (!_state || !_state->Clip || _state->Clip->Length <= 0)
        return 1;
    return _time / _state->Clip->Length;
}

void Animator::Play(const std::string& state)
{
    if (auto found = _controller->FindState(state)) {
        Enter(*found);
        _playing = true;
    }
}

void Animator::Enter(const AnimatorState& state)
{
    _state = &state;
    _time = 0;
    _justEntered = true;
}

bool Animator::Holds(const AnimatorCondition& condition) const
{
    float value = ValueOf(condition.Parameter);
    switch (condition.Mode) {
    case AnimatorCondition::Test::If:
        return value != 0;
    case AnimatorCondition::Test::IfNot:
        return value == 0;
    case AnimatorCondition::Test::Greater:
        return value > condition.Threshold;
    case AnimatorCondition::Test::Less:
        return value < condition.Threshold;
    case AnimatorCondition::Test::Equals:
        return value == condition.Threshold;
    case AnimatorCondition::Test::NotEqual:
        return value != condition.Threshold;
    }
    return false;
}

bool Animator::TryTransition()
{
    for (const auto& transition : _controller->Transitions) {
        // A "*" transition skips its own target state; otherwise its conditions, while they hold,
        // would restart that state on every frame.
        bool fromHere =
            transition.From == "*" ? transition.To != _state->Name : transition.From == _state->Name;
        if (!fromHere)
            continue;
        if (transition.ExitTime && NormalizedTime() + Tolerance < *transition.ExitTime)
            continue;
        if (!std::all_of(transition.Conditions.begin(), transition.Conditions.end(),
                [this](const auto& condition) { return Holds(condition); }))
            continue;
        // Looked up before the triggers are cleared, so a transition to a missing state leaves
        // them set.
        auto target = _controller->FindState(transition.To);
        if (!target)
            continue;
        // A trigger is used up by the transition that it lets through.
        for (const auto& condition : transition.Conditions)
            for (const auto& parameter : _controller->Parameters)
                if (parameter.Name == condition.Parameter && parameter.Type == ParameterType::Trigger)
                    _values[parameter.Name] = 0;
        Enter(*target);
        return true;
    }
    return false;
}

void Animator::FireEvents(double from, double to, bool inclusive)
{
    const auto* clip = _state && _state->Clip ? _state->Clip.get() : nullptr;
    if (!clip || clip->Events.empty())
        return;
    std::vector<const AnimationEvent*> events;
    for (const auto& event : clip->Events)
        events.push_back(&event);
    std::stable_sort(events.begin(), events.end(), [](auto a, auto b) { return a->Time < b->Time; });

    WeakRef<Animator> self(this);
    const AnimatorState* state = _state;
    double length = clip->Length;
    // Starts at the cycle that holds from. With a looping clip of length 2, from 3.5 and to 4.5,
    // cycle is 2, then 4: an event at 0.25 is skipped at 2.25 and fires at 4.25.
    double cycle = clip->Loop && length > 0 ? std::floor(from / length) * length : 0;
    for (int pass = 0; pass < 64 && cycle <= to + Tolerance; ++pass) {
        for (const auto* event : events) {
            double at = cycle + event->Time;
            bool after = inclusive ? at >= from - Tolerance : at > from + Tolerance;
            if (!after || at > to + Tolerance)
                continue;
            auto handler = _handlers.find(event->Name);
            if (handler == _handlers.end() || !handler->second)
                continue;
            // Called through a copy, since the handler may replace its own entry or destroy the
            // map that holds it.
            auto call = handler->second;
            call();
            // A handler may destroy the view or send it elsewhere: the rest of this clip is then moot.
            if (!self || _state != state)
                return;
        }
        if (!clip->Loop || length <= 0)
            break;
        cycle += length;
    }
}

void Animator::Advance(double seconds)
{
    if (!_state || !_playing)
        return;
    WeakRef<Animator> self(this);
    TryTransition();
    // Read after the transition, because Enter sets the clock back to 0.
    double from = _time;
    double to = _time + seconds * _state->Speed;
    // Cleared before the handlers run, so a Play from one of them keeps its own mark.
    bool inclusive = std::exchange(_justEntered, false);
    const AnimatorState* state = _state;
    FireEvents(from, to, inclusive);
    if (!self || _state != state)
        return;
    _time = to;
    if (_state->Clip) {
        double length = _state->Clip->Length;
        // The clock runs on unwrapped and only the sampled time is folded: at 5 with length 2, a
        // looping clip shows 1 and any other shows 2.
        _state->Clip->Apply(
            Owner(), _state->Clip->Loop && length > 0 ? std::fmod(_time, length) : std::min(_time, length));
    }
    // Leaving at the end of a clip happens in the frame that reaches it.
    if (TryTransition() && _state->Clip) {
        _state->Clip->Apply(Owner(), 0);
        // The events at 0 fire here, so the mark must go or the next Advance would fire them
        // again.
        _justEntered = false;
        FireEvents(0, 0, true);
    }
}

} // namespace Kavelo
