#pragma once

#include "Engine/Scene/WeakRef.h"
#include "UI/Views/AnimatorView.h"

namespace Kavelo {

class Label;

/// The dot with a count on a button, such as the chat's unread messages. It shows only for a
/// positive number, and its show clip plays a short cue.
class NumberedBadge : public AnimatorView {
public:
    /// The clip event that plays the badge's cue.
    static constexpr const char* AudioHapticEvent = "TriggerAudioHaptic";

    NumberedBadge(Label& counter, Kavelo::Animator& animator, std::string showKey = "Show");

    int Number() const { return _number; }
    /// A changed number lays the badge out: written and shown when positive, hidden otherwise.
    void SetNumber(int number);
    bool IsShowing() const { return _isShowing; }

    void Show() override;
    void Hide() override;
    void TriggerAudioHaptic();

private:
    WeakRef<Label> _counter;
    bool _isShowing = false;
    int _number = 0;
};

} // namespace Kavelo
