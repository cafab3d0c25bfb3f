/*
 * Shows the invitation through a bool on its node's animator and sends the player on to the
 * multiplayer app. The link and the analytics event both carry the source that was set last, so
 * SetBridgeSource has to come before the click.
 */
#include "Solo/UI/SoloBridge.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Node.h"
#include "Services/Analytics/AnalyticsKey.h"
#include "Services/Analytics/IAnalytics.h"
#include "Services/Audio/AudioHaptics.h"
#include "Solo/SoloLinker.h"

namespace Kavelo {

void SoloBridge::SetDependencies(IAnalytics& analytics)
{
    _analytics = &analytics;
    OnDependenciesSet();
}

Animator* SoloBridge::BridgeAnimator() const
{
    // While no animator is found, each call tries again.
    if (!_animator)
        _animator = Owner().GetComponent<Animator>();
    return _animator.Get();
}

void SoloBridge::ToggleBridgeModal(bool open)
{
    if (auto animator = BridgeAnimator())
        animator->SetBool(IsBridgeOpenKey, open);
    AudioHaptics::PlayAudio(open ? "maximize_006" : "minimize_006");
}

bool SoloBridge::IsOpen() const
{
    auto animator = BridgeAnimator();
    return animator && animator->GetBool(IsBridgeOpenKey);
}

void SoloBridge::OnMultiplayerClicked()
{
    SoloLinker::OpenMultiplayerUrl(_bridgeSource);
    // The link has already been opened by now, so missing analytics cost only the event.
    if (_analytics)
        _analytics->TrackEvent(AnalyticsKey::SoloGetMultiplayer, AnalyticsParam::BridgeSource, _bridgeSource);
}

} // namespace Kavelo
