/*
 * Shows a positive count and hides the badge at zero or below. SetNumber drives Show and Hide,
 * which touch the animator only when the visibility changes; the clip's event leads back to
 * TriggerAudioHaptic.
 */
#include "UI/Hud/NumberedBadge.h"

#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Node.h"
#include "Services/Audio/AudioHaptics.h"

#include <string>

namespace Kavelo {

NumberedBadge::NumberedBadge(Label& counter, Kavelo::Animator& animator, std::string showKey)
    : AnimatorView(std::move(showKey)), _counter(counter)
{
    SetAnimator(animator);
    // The animator keeps this handler, so it holds the badge weakly and does nothing once the
    // badge is gone.
    animator.SetEventHandler(AudioHapticEvent, [badge = WeakRef<NumberedBadge>(this)] {
        if (badge)
            badge->TriggerAudioHaptic();
    });
}

void NumberedBadge::SetNumber(int number)
{
    if (number == _number)
        return;
    _number = number;
    if (number > 0) {
        if (auto counter = _counter.Get())
            counter->SetText(std::to_string(number));
        // Going from 3 to 5 rewrites the text, but Show returns early because the badge is already
        // showing.
        Show();
    } else {
        Hide();
    }
}

void NumberedBadge::Show()
{
    if (_isShowing)
        return;
    _isShowing = true;
    if (auto animator = Animator())
        animator->SetBool(ShowKey(), true);
}

void NumberedBadge::Hide()
{
    if (!_isShowing)
        return;
    _isShowing = false;
    if (auto animator = Animator())
        animator->SetBool(ShowKey(), false);
}

void NumberedBadge::TriggerAudioHaptic()
{
    AudioHaptics::Play(AudioHapticKey::ChatBadge);
}

} // namespace Kavelo
