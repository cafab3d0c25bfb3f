#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Subscription.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Kavelo {

/// Plays a state machine on its node in the animators phase, in game time: follows transitions when
/// their conditions hold, puts the current clip's values on the nodes, and calls the named handlers
/// of the clip's events. An event fires once each time the clip passes it, however long the frame.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const { return _values.contains(name); }

    /// The view's operation that an event of this name calls; one handler a name.
    void SetEventHandler(const std::string& name, std::function<void()> handler);

    const std::string& CurrentState() const { return _state ? _state->Name : _noState; }
    bool IsInState(const std::string& name) const { return CurrentState() == name; }
    /// The name of the clip that the current state plays; empty when it plays none.
    const std::string& CurrentClip() const { return _state && _state->Clip ? _state->Clip->Name : _noState; }
    /// How far the current state's clip has played, as a share of its length (above 1 once past).
    double NormalizedTime() const;
    /// Stops playing until Play; the pose stays.
    void Stop() { _playing = false; }
    /// Plays a state from its beginning.
    void Play(const std::string& state);

    /// Moves the state machine on by a time, as the animators phase does each frame.
    void Advance(double seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Holds(const AnimatorCondition& condition) const;
    bool TryTransition();
    void Enter(const AnimatorState& state);
    void FireEvents(double from, double to, bool inclusive);
    float& Value(const std::string& name);
    float ValueOf(const std::string& name) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::map<std::string, float> _values;
    std::map<std::string, std::function<void()>> _handlers;
    const AnimatorState* _state = nullptr;
    double _time = 0;
    bool _justEntered = false;
    bool _playing = true;
    inline static const std::string _noState;
    Subscription _frame;
};

} // namespace Kavelo
